/*
 * Presents the script's numbered sections and their declarations as a tree of two levels, worked
 * out from the script model when the view asks. A new script or filter resets the model and
 * rebuilds the section list inside the reset. A child row is turned into a place among the
 * section's declarations, directly or through the list of places the filter keeps, and the place
 * into a declared line. The section entries point into the script that script_ holds, so the two
 * have to be replaced together.
 */
#include "navigation/OutlineModel.h"

#include "script/LineParts.h"
#include "script/ScriptModel.h"
#include "script/SectionList.h"

#include "adapters/CoreText.h"
#include "text/ByteText.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {
constexpr quintptr kSectionItem = 0; // a child's internal id is its section's row plus one

// A small dot of the colour the kind of line is told by: objects teal, actions amber.
QIcon KindDot(const QColor& colour) {
    constexpr int kSize = 10;
    QPixmap dot(kSize, kSize);
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(1, 1, kSize - 2, kSize - 2);
    return QIcon(dot);
}

const QIcon& KindIcon(LineKind kind) {
    // Made on first use, because a QPixmap needs the running application, and then shared by the
    // items.
    static const QIcon object = KindDot(QColor(0x30, 0x90, 0x90));
    static const QIcon action = KindDot(QColor(0xd0, 0x80, 0x20));
    return kind == LineKind::Object ? object : action;
}

std::size_t DeclaredCount(const ScriptSection& section) {
    return section.declaredLines(LineKind::Object).size() +
           section.declaredLines(LineKind::Action).size();
}

const DeclaredLine& DeclaredAt(const ScriptSection& section, std::size_t place) {
    // Places run through the objects and on into the actions: with 3 objects and 2 actions, place
    // 4 is the second action (4 - 3 = 1). The place must be below DeclaredCount.
    const auto& objects = section.declaredLines(LineKind::Object);
    return place < objects.size() ? objects[place]
                                  : section.declaredLines(LineKind::Action)[place - objects.size()];
}

// The place of the last declaration at or above the line, among the section's (objects first).
std::optional<std::size_t> PlaceAtOrAbove(const ScriptSection& section, std::size_t line) {
    std::optional<std::size_t> found;
    std::size_t before = 0;
    for (const LineKind kind : {LineKind::Object, LineKind::Action}) {
        const auto& declared = section.declaredLines(kind);
        const auto after = std::upper_bound(
            declared.begin(), declared.end(), line,
            [](std::size_t wanted, const DeclaredLine& d) { return wanted < d.line; });
        if (after != declared.begin())
            found = before + static_cast<std::size_t>(after - declared.begin()) - 1;
        before += declared.size();
    }
    return found;
}
} // namespace

OutlineModel::OutlineModel(QObject* parent) : QAbstractItemModel(parent) {}

OutlineModel::~OutlineModel() = default;

void OutlineModel::setScript(std::shared_ptr<const ScriptModel> script) {
    beginResetModel();
    script_ = std::move(script);
    rebuild();
    endResetModel();
}

void OutlineModel::setFilter(const QString& filter) {
    beginResetModel();
    // Brought to the form of the label that keeps() builds, so that a plain byte search ignores
    // case.
    filter_ = filter.trimmed().toUpper().toLatin1();
    rebuild();
    endResetModel();
}

void OutlineModel::rebuild() {
    sections_.clear();
    if (!script_)
        return;
    for (const ScriptSection& section : script_->index.sections()) {
        // A section without a number gets no row, so a row here is a position in sections_ and not
        // in the script's own list.
        if (!section.number.given())
            continue;
        Shown shown{&section, std::nullopt};
        // With a filter, each numbered section's kept list is made here to see whether it is
        // empty, and it moves into sections_ with its entry. Without one, no list is made.
        if (!filter_.isEmpty() && keptOf(shown)->empty())
            continue;
        sections_.push_back(std::move(shown));
    }
}

bool OutlineModel::keeps(const DeclaredLine& declared) const {
    // A line numbered 12 with the word Door is tested as "12 DOOR", so the filter "2 do" keeps it:
    // number and word are searched as one text.
    const std::string label = std::to_string(declared.number) + " " +
                              UpperAscii(CommandWordOfLine(script_->lines[declared.line]));
    return label.find(filter_.constData(), 0, static_cast<std::size_t>(filter_.size())) !=
           std::string::npos;
}

const std::vector<std::size_t>* OutlineModel::keptOf(const Shown& shown) const {
    // Null means that there is no filter and a row is itself the place; an empty list means that
    // the filter keeps nothing.
    if (filter_.isEmpty())
        return nullptr;
    // Made once and then reused; rebuild() discards it with its entry when the script or the
    // filter changes.
    if (!shown.kept) {
        shown.kept.emplace();
        for (std::size_t place = 0, count = DeclaredCount(*shown.section); place < count; ++place) {
            if (keeps(DeclaredAt(*shown.section, place)))
                shown.kept->push_back(place);
        }
    }
    return &*shown.kept;
}

std::size_t OutlineModel::childCount(const Shown& shown) const {
    const auto* kept = keptOf(shown);
    return kept ? kept->size() : DeclaredCount(*shown.section);
}

const DeclaredLine& OutlineModel::child(const Shown& shown, std::size_t row) const {
    // The row must be below childCount, as neither lookup checks it.
    const auto* kept = keptOf(shown);
    return DeclaredAt(*shown.section, kept ? (*kept)[row] : row);
}

QModelIndex OutlineModel::indexOfLine(std::size_t line) const {
    // Finds the first section that begins below the line; only the one before it can hold the
    // line. This relies on sections_ keeping the order of the text.
    const auto section = std::upper_bound(
        sections_.begin(), sections_.end(), line,
        [](std::size_t wanted, const Shown& shown) { return wanted < shown.section->begin; });
    if (section == sections_.begin())
        return {};
    const Shown& shown = *std::prev(section);
    // The end is exclusive. A line past it lies in no section shown here, perhaps in one that
    // rebuild() left out.
    if (line >= shown.section->end)
        return {};
    const auto row = static_cast<int>(std::prev(section) - sections_.begin());
    const QModelIndex sectionIndex = index(row, 0);
    const std::optional<std::size_t> place = PlaceAtOrAbove(*shown.section, line);
    if (!place)
        return sectionIndex;
    const auto* kept = keptOf(shown);
    std::size_t childRow = *place;
    if (kept) {
        // The kept places ascend, so the last one not above the wanted place is taken. With places
        // 1 and 4 kept, place 3 gives row 0 and place 0 gives the section itself.
        const auto at = std::upper_bound(kept->begin(), kept->end(), *place);
        if (at == kept->begin())
            return sectionIndex;
        childRow = static_cast<std::size_t>(at - kept->begin()) - 1;
    }
    return index(static_cast<int>(childRow), 0, sectionIndex);
}

QModelIndex OutlineModel::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column != 0)
        return {};
    if (!parent.isValid())
        return static_cast<std::size_t>(row) < sections_.size() ? createIndex(row, 0, kSectionItem)
                                                                : QModelIndex();
    if (parent.internalId() != kSectionItem)
        return {};
    // A child of the section in row 2 carries the id 3, from which parent() gets row 2 back. The
    // added one leaves 0 free to mark a section.
    return createIndex(row, 0, static_cast<quintptr>(parent.row()) + 1);
}

QModelIndex OutlineModel::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.internalId() == kSectionItem)
        return {};
    return createIndex(static_cast<int>(child.internalId() - 1), 0, kSectionItem);
}

int OutlineModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return static_cast<int>(sections_.size());
    // Declarations have no children, so the tree ends at the second level.
    if (parent.internalId() != kSectionItem)
        return 0;
    return static_cast<int>(childCount(sections_[static_cast<std::size_t>(parent.row())]));
}

int OutlineModel::columnCount(const QModelIndex&) const {
    return 1;
}

QString OutlineModel::sectionLabel(const ScriptSection& section) const {
    return Latin1(SectionName(section, script_->lines));
}

QString OutlineModel::lineLabel(const DeclaredLine& declared) const {
    return QStringLiteral("%1 %2")
        .arg(declared.number)
        .arg(Latin1(CommandWordOfLine(script_->lines[declared.line])));
}

QVariant OutlineModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const bool isSection = index.internalId() == kSectionItem;
    // Either way this is the section's entry: a section is found by its own row, a child by the
    // row in its id.
    const Shown& shown = sections_[static_cast<std::size_t>(
        isSection ? index.row() : static_cast<int>(index.internalId() - 1))];
    if (isSection) {
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return sectionLabel(*shown.section);
        // Both levels answer this role with a line, so a jump need not know which kind of item was
        // clicked.
        if (role == kLineRole)
            return QVariant::fromValue<qulonglong>(shown.section->begin);
        return {};
    }
    const DeclaredLine& declared = child(shown, static_cast<std::size_t>(index.row()));
    switch (role) {
    case Qt::DisplayRole:
        return lineLabel(declared);
    case Qt::ToolTipRole:
        return (declared.kind == LineKind::Object ? tr("Object line: %1") : tr("Action line: %1"))
            .arg(Latin1(script_->lines[declared.line]).trimmed());
    case Qt::DecorationRole:
        return KindIcon(declared.kind);
    case kLineRole:
        return QVariant::fromValue<qulonglong>(declared.line);
    default:
        return {};
    }
}
