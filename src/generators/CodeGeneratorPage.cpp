/*
 * Builds a page that generates script lines for respawning powerups and for explosions over an
 * area, and shows them in three boxes: objects, actions and second actions. The start numbers on
 * the left are shared by both tabs. A button's handler gathers the fields into a request, has the
 * generator fill an output, and showOutput() puts that into the boxes. offered_ remembers the
 * start numbers the page itself last set, which is how it tells them from numbers the user typed
 * and must not overwrite.
 */
#include "generators/CodeGeneratorPage.h"

#include "adapters/CoreText.h"
#include "adapters/Named.h"
#include "errors/RunReportingErrors.h"
#include "widgets/CaptionedField.h"
#include "widgets/FlatButton.h"
#include "widgets/NumberField.h"
#include "widgets/OutputMemo.h"
#include "widgets/PageAnchors.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTabWidget>

namespace {
// Shown for reference beside the powerup lists; no request is built from these lines. The first
// one is a heading.
const QStringList kWeaponNumbers = {"powerup content numbers",
                                    "1 - Pistol",
                                    "2 - Machine Gun",
                                    "3 - Rocket Launcher",
                                    "4 - Flame Thrower",
                                    "6 - Speedup",
                                    "9 - Police Bribe",
                                    "10 - Armour",
                                    "11 - Multiplier Up",
                                    "12 - Get out of jail free card",
                                    "13 - Extra Life",
                                    "14 - Info sign (want it respawn?)",
                                    "15 - Extra Life (different sound)"};

// The page's controls were designed for a 9-pixel font; they are laid out larger in proportion, for
// the 11 pixels the other pages read in.
constexpr int kDesignedFontPixels = 9;
// This sets both the font and the scale of the layout, so changing it resizes the controls along
// with their text.
constexpr int kFontPixels = 11;

QFont PageFont() {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(kFontPixels);
    return font;
}

// Adding half the divisor rounds to the nearest pixel: 70 gives (770 + 4) / 9 = 86, where plain
// division would give 85. This holds for values from zero up.
int Scaled(int designed) {
    return (designed * kFontPixels + kDesignedFontPixels / 2) / kDesignedFontPixels;
}

// Position and size are rounded separately, so a right edge can be a pixel off the scaled one: x
// 80 and width 70 become 98 and 86, ending at 184, while 150 alone scales to 183.
QRect Scaled(const QRect& designed) {
    return {Scaled(designed.x()), Scaled(designed.y()), Scaled(designed.width()),
            Scaled(designed.height())};
}

QLabel* Label(QWidget* parent, const QString& text, const QRect& place) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(Scaled(place));
    return label;
}

QStringList Latin1Lines(const std::vector<std::string>& lines) {
    QStringList texts;
    for (const std::string& line : lines)
        texts << Latin1(line);
    return texts;
}

QPlainTextEdit* Memo(QWidget* parent, const char* name, const QStringList& lines,
                     const QRect& place) {
    auto* memo = Named(new QPlainTextEdit(parent), name);
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Wrapping changes only the look: LinesOf() splits at the line breaks of the text, so a
    // wrapped line is still read as one.
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setPlainText(lines.join(QLatin1Char('\n')));
    memo->setGeometry(Scaled(place));
    return memo;
}

NumberField* MakeNumberField(QWidget* parent, const char* name, const QRect& place) {
    auto* field = Named(new NumberField(parent), name);
    field->setMax(kFieldMax);
    field->setMin(kFieldMin);
    field->setPosition(kFieldMin);
    field->setGeometry(Scaled(place));
    return field;
}

// An empty box gives one empty line, not an empty list, because split() keeps empty parts.
std::vector<std::string> LinesOf(const QPlainTextEdit* memo) {
    std::vector<std::string> lines;
    for (const QString& line : memo->toPlainText().split(QLatin1Char('\n')))
        lines.push_back(CoreBytes(line));
    return lines;
}

// Puts line breaks between the lines and none after the last: "a" and "b" give "a\nb". The size is
// added up first so that a long output is built without reallocating. No lines give an empty text.
std::string Joined(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + 1;
    std::string text;
    text.reserve(size);
    for (const std::string& line : lines)
        text.append(line).append("\n");
    if (!text.empty())
        text.pop_back();
    return text;
}

// Unlike the other helpers here, this takes its place in real pixels and does not scale it; the
// caller has already worked out the width from the page size.
OutputMemo* OutputBox(QWidget* parent, const char* name, const std::vector<std::string>& lines,
                      const QRect& place) {
    auto* memo = Named(new OutputMemo(parent), name);
    memo->setFont(PageFont());
    memo->setBytes(Joined(lines));
    memo->setGeometry(place);
    return memo;
}
} // namespace

CodeGeneratorPage::CodeGeneratorPage(QWidget* parent) : QWidget(parent) {
    setFont(PageFont());
    // The shared fields must come first: the powerups tab connects to startActions_ while it is
    // being built.
    createSharedControls();
    auto* pages = Named(new QTabWidget(this), "PageControl2");
    // As tall as the page leaves below the start numbers.
    pages->setGeometry(Scaled(3), Scaled(48), Scaled(227),
                       kDesignedPageSize.height() - Scaled(48) - 3);
    pages->addTab(createPowerupsPage(), tr("Powerups"));
    pages->addTab(createExplosionsPage(), tr("Explosions"));
    const int checkpoints = pages->addTab(Named(new QWidget, "TabSheet4"), tr("Checkpoints"));
    pages->setTabEnabled(checkpoints, false);
    pages->setTabVisible(checkpoints, false);
    pages->setCurrentIndex(0);
}

void CodeGeneratorPage::createSharedControls() {
    Label(this, tr("start objects"), {3, 3, 70, 11});
    startObjects_ = MakeNumberField(this, "startObjects", {3, 18, 70, 23});
    Label(this, tr("start actions"), {80, 3, 70, 11});
    startActions_ = MakeNumberField(this, "startActions", {80, 18, 70, 23});
    Label(this, tr("start actions(2)"), {152, 3, 80, 11});
    startActions2_ = MakeNumberField(this, "inp_act2", {152, 18, 70, 23});
    startObjects_->setAccessibleName(tr("start objects"));
    startActions_->setAccessibleName(tr("start actions"));
    startActions2_->setAccessibleName(tr("start actions(2)"));
    // Records the starting positions as offered, so the first call of offerStartNumbers() finds
    // the fields untouched and may fill them.
    offered_ = {startObjects_->position(), startActions_->position(), startActions2_->position()};
    const GeneratorOutput initial = InitialGeneratorOutput();
    // The boxes, right of the controls, reach the page's right edge.
    const int boxLeft = Scaled(237);
    const int boxWidth = kDesignedPageSize.width() - boxLeft - 3;
    // The three boxes are stacked with a pixel between them: 0 to 100, 101 to 201 and 202 to 322.
    objectsOutput_ = OutputBox(this, "out_obj", initial.objects, {boxLeft, 0, boxWidth, 100});
    actionsOutput_ = OutputBox(this, "out_act", initial.actions, {boxLeft, 101, boxWidth, 100});
    secondActionsOutput_ =
        OutputBox(this, "out_act2", initial.actions2, {boxLeft, 202, boxWidth, 120});
    objectsOutput_->setAccessibleName(tr("objects"));
    actionsOutput_->setAccessibleName(tr("actions"));
    secondActionsOutput_->setAccessibleName(tr("actions 2"));
    // On a larger page the three boxes take the extra width and share the extra height.
    auto* anchors = new PageAnchors(this);
    // The fractions say how much of the extra size each edge moves by: left, top, right, bottom.
    // With 30 pixels more height each box grows by 10, the second starting 10 lower and the third
    // 20 lower. A box's bottom fraction must equal the next one's top, or they would overlap or
    // drift apart.
    anchors->follow(objectsOutput_, {0, 0, 1, 1.0 / 3});
    anchors->follow(actionsOutput_, {0, 1.0 / 3, 1, 2.0 / 3});
    anchors->follow(secondActionsOutput_, {0, 2.0 / 3, 1, 1});
}

// Fills in start numbers that suit the script, but only while all three fields still show what was
// last offered; one number typed by the user keeps all three as they are. The third number leaves
// room for the powerup chains: the action start plus kPowerupChainLines for each powerup of the
// amount. It reads the amount field, so the powerups tab must exist.
void CodeGeneratorPage::offerStartNumbers(int objects, int actions) {
    const std::array<NumberField*, 3> fields = {startObjects_, startActions_, startActions2_};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i]->position() != offered_[i])
            return;
    }
    const int startups = actions + kPowerupChainLines * count_->position();
    // The new numbers are stored before the fields are set. Should setting the action start call
    // startupsFollowTheChains() midway, that finds either a third field that differs from its new
    // offer and leaves it, or works out the same number.
    offered_ = {objects, actions, startups};
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i]->setPosition(offered_[i]);
    // A field clamps to its range: what it shows is what was offered.
    for (std::size_t i = 0; i < fields.size(); ++i)
        offered_[i] = fields[i]->position();
}

// The start-up lines go after the powerups' chains, however many the amount makes, unless the
// author has typed a start of his own for them.
void CodeGeneratorPage::startupsFollowTheChains() {
    if (startActions2_->position() != offered_[2])
        return;
    startActions2_->setPosition(startActions_->position() +
                                kPowerupChainLines * count_->position());
    // Reads the number back from the field, which may have clamped it. Storing the unclamped sum
    // would make the next comparison take the field for one the user typed in.
    offered_[2] = startActions2_->position();
}

QWidget* CodeGeneratorPage::createPowerupsPage() {
    // Made without a parent; the tab widget takes ownership when the constructor adds the page.
    auto* page = Named(new QWidget, "TabSheet3");
    auto* button = Named(new FlatButton(tr("generate respawnable powerups"), page), "Tavikbtn3");
    button->setFont(PageFont());
    button->setGeometry(Scaled(QRect(3, 3, 155, 22)));
    button->setToolTip(
        tr("writes the lines the way experienced mission authors check whether a spot is "
           "on screen"));
    ConnectReportingErrors(button, &FlatButton::clicked, this,
                           &CodeGeneratorPage::generatePowerups);
    Label(page, tr("random contents"), {3, 30, 78, 11});
    // A default request carries the lists the program comes with. They fill the two boxes below,
    // and generatePowerups() reads them back from there.
    const PowerupRequest shipped;
    powerupLines_ = Memo(page, "poweruplines", Latin1Lines(shipped.contents), {3, 43, 76, 70});
    Label(page, tr("random amounts"), {83, 30, 78, 11});
    times_ = Memo(page, "times", Latin1Lines(shipped.amounts), {83, 43, 74, 70});
    Label(page, tr("amount:"), {161, 30, 40, 11});
    count_ = MakeNumberField(page, "inp_number", {161, 43, 55, 23});
    powerupLines_->setAccessibleName(tr("random contents"));
    times_->setAccessibleName(tr("random amounts"));
    count_->setAccessibleName(tr("amount"));
    // Both the amount and the action start decide where the chains end, so a change of either
    // moves the start of the second actions.
    connect(count_, &NumberField::valueChanged, this, &CodeGeneratorPage::startupsFollowTheChains);
    connect(startActions_, &NumberField::valueChanged, this,
            &CodeGeneratorPage::startupsFollowTheChains);
    // Shorter than first designed: the larger font leaves the tab's page less height.
    Memo(page, "weaponnumbers", kWeaponNumbers, {3, 119, 213, 69})
        ->setAccessibleName(tr("weapon numbers"));
    return page;
}

// The area starts out as 3,3 to 8,8 with z from 3 to 4. The button helper takes a handler without
// arguments, since the two buttons differ only in which one they call.
QWidget* CodeGeneratorPage::createExplosionsPage() {
    auto* page = Named(new QWidget, "TabSheet2");
    const auto addButton = [&](const char* name, const QString& caption, int top,
                               void (CodeGeneratorPage::*click)()) {
        auto* button = Named(new FlatButton(caption, page), name);
        button->setFont(PageFont());
        button->setGeometry(Scaled(QRect(3, top, 212, 23)));
        ConnectReportingErrors(button, &FlatButton::clicked, this, click);
    };
    addButton("Tavikbtn1", tr("generate 3D EXPL_NO_FIRE in area defined:"), 2,
              &CodeGeneratorPage::generateExplosionsWithoutFire);
    addButton("Tavikbtn2", tr("generate 3D EXPLODE in area defined:"), 24,
              &CodeGeneratorPage::generateExplosionsWithFire);
    const auto field = [&](const char* name, const QString& caption, const char* text, QPoint at) {
        auto* edit = Named(new CaptionedField(page), name);
        edit->setNumbersOnly(true);
        edit->setCaption(caption);
        edit->setText(QString::fromLatin1(text));
        edit->setGeometry(Scaled(QRect(at, QSize(80, 19))));
        return edit;
    };
    area_left_ = field("area_left", tr("left"), "3", {3, 50});
    area_top_ = field("area_top", tr("top"), "3", {3, 73});
    area_right_ = field("area_right", tr("right"), "8", {88, 50});
    area_bottom_ = field("area_bottom", tr("bottom"), "8", {88, 73});
    area_z_ = field("area_z", tr("start z"), "3", {3, 97});
    area_endz_ = field("area_endz", tr("end z"), "4", {88, 97});
    return page;
}

// Each box takes its whole text at once and is painted once.
void CodeGeneratorPage::showOutput(const GeneratorOutput& output) {
    // All three boxes are replaced together, so nothing of an earlier run stays beside the new
    // lines; an empty list clears its box.
    objectsOutput_->setBytes(Joined(output.objects));
    actionsOutput_->setBytes(Joined(output.actions));
    secondActionsOutput_->setBytes(Joined(output.actions2));
}

void CodeGeneratorPage::generatePowerups() {
    PowerupRequest request{count_->position(),        startObjects_->position(),
                           startActions_->position(), startActions2_->position(),
                           LinesOf(powerupLines_),    LinesOf(times_)};
    // Returning before the guard exists leaves the boxes with the text they had; past this point
    // they are overwritten.
    if (request.count == 0)
        return;
    // The output must be declared before the guard: locals are destroyed in reverse order, so the
    // guard still finds it alive when it runs.
    GeneratorOutput output;
    const auto show = qScopeGuard([&] { showOutput(output); }); // also the lines before an error
    GeneratePowerups(request, random_, output);
}

// A handler of its own for each button, because the click passes no value that could tell the two
// kinds apart.
void CodeGeneratorPage::generateExplosionsWithoutFire() {
    generateExplosions(false);
}
void CodeGeneratorPage::generateExplosionsWithFire() {
    generateExplosions(true);
}

// Serves both explosion buttons; the flag goes into the request and chooses the kind. The area's
// bounds are passed on as the text typed, without being checked or converted here. The second
// action start is not part of this request.
void CodeGeneratorPage::generateExplosions(bool explode) {
    const auto text = [](const CaptionedField* field) {
        return CoreBytes(field->text());
    };
    const ExplosionRequest request{
        text(area_left_), text(area_top_),  text(area_right_),         text(area_bottom_),
        text(area_z_),    text(area_endz_), startObjects_->position(), startActions_->position(),
        explode};
    GeneratorOutput output;
    // Runs on the way out, also when the generator throws, so the lines made up to then are shown.
    const auto show = qScopeGuard([&] { showOutput(output); });
    GenerateExplosions(request, output);
}
