/*
 * Loads the game text files, tracks which of them have unsaved changes and writes those back. For
 * each volume of the set, stamps_ holds the state of its file on disk and saved_ its entries as
 * last read or written, both under the volume's index, so the three must grow and be cleared
 * together. A change goes through edit() and then edited(); comparing the entries with saved_ then
 * tells whether the volume needs saving. Changes of the game folder or language in the settings
 * arrive here by signal.
 */
#include "fxt/GameTexts.h"

#include "adapters/CoreText.h"
#include "document/FileBytes.h"
#include "fxt/DefaultCommandWords.h"
#include "platform/FileErrors.h"
#include "platform/Paths.h"
#include "platform/ReplaceFiles.h"
#include "settings/Settings.h"
#include "text/ByteText.h"

#include <algorithm>

GameTexts::GameTexts(QObject* parent) : QObject(parent) {
    connect(&Settings::shared(), &Settings::gameFolderChanged, this, &GameTexts::reload);
    connect(&Settings::shared(), &Settings::gameTextLanguageChanged, this, [this] {
        set_.show(CoreBytes(Settings::shared().gameTextLanguage()));
        emit changed();
    });
}

void GameTexts::read(const std::string& language, const std::string& path) {
    try {
        // The file is read and parsed before the set takes it, so one that fails there leaves no
        // volume behind and the indexes of the three lists still agree.
        set_.add({language, path, GameTextFile::Read(ReadFileBytes(path))});
        stamps_.push_back(StampOf(path));
        saved_.push_back(set_.volume(set_.size() - 1).file.entries);
    } catch (const ETessaryError& error) {
        emit unreadable(QString::fromLocal8Bit(error.what()));
    }
}

void GameTexts::reload() {
    if (isModified()) {
        emit unreadable(tr("the game text has changes that are not saved: the files are read "
                           "again once they are saved"));
        return;
    }
    set_.clear();
    stamps_.clear();
    saved_.clear();
    const std::string loaded = CorePath(loadedFile_);
    const std::string loadedLanguage =
        loaded.empty() ? std::string() : LanguageOfGameTextFile(loaded);
    if (!loaded.empty())
        read(loadedLanguage, loaded);
    const QString folder = Settings::shared().gameFolder();
    for (const FoundGameText& found :
         folder.isEmpty() ? std::vector<FoundGameText>() : GameTextFilesIn(CorePath(folder))) {
        // The loaded file was read first and stands for its language, so the folder's file of that
        // language is passed over. Comparing the paths as well keeps the same file from being
        // opened twice.
        if (found.language != loadedLanguage && !IsSameFile(found.path, loaded))
            read(found.language, found.path);
    }
    set_.show(loaded.empty() ? CoreBytes(Settings::shared().gameTextLanguage()) : loadedLanguage);
    emit changed();
}

void GameTexts::useLoadedFile(const QString& path) {
    loadedFile_ = path;
    reload();
}

void GameTexts::addNewFile(const QString& path) {
    const std::string file = CorePath(path);
    const std::string language = LanguageOfGameTextFile(file);
    set_.add({language, file, GameTextFile{kGameFxt, {"[]\x1a", "[]"}}});
    stamps_.push_back(StampOf(file)); // a file there already is replaced without asking again
    saved_.emplace_back();            // never written: the save writes it
    set_.show(language);
    emit changed();
}

void GameTexts::setCommandWordSource(std::function<std::string()> source) {
    commandWords_ = std::move(source);
}

std::string GameTexts::commandWords() const {
    return commandWords_ ? commandWords_() : DefaultCommandWordText();
}

// Gives direct access to the volume and tells nobody: the caller must call edited() with the same
// index once it is done, or the entry index and the views stay as they were.
GameTextSet::Volume& GameTexts::edit(std::size_t k) {
    return set_.volume(k);
}

void GameTexts::edited(std::size_t k) {
    set_.changed(k);
    emit changed();
}

bool GameTexts::isModified() const {
    for (std::size_t k = 0; k < set_.size(); ++k) {
        if (isModified(k))
            return true;
    }
    return false;
}

bool GameTexts::save(const std::function<bool(const QString& fileName)>& overwrite) {
    std::vector<std::size_t> dirty;
    for (std::size_t k = 0; k < set_.size(); ++k) {
        if (isModified(k))
            dirty.push_back(k);
    }
    // Every question is asked before anything is written, so a refusal at the second file does not
    // leave the first already replaced.
    for (const std::size_t k : dirty) {
        const std::string& path = set_.volume(k).path;
        if (StampOf(path) != stamps_[k] && !overwrite(FromCorePath(path)))
            return false;
    }
    std::vector<FileContent> files;
    for (const std::size_t k : dirty)
        files.push_back({set_.volume(k).path, set_.volume(k).file.write()});
    // When this throws, the stamps and saved entries below are not updated, so the volumes still
    // count as modified and the save can be tried again.
    ReplaceFiles(files);
    for (const std::size_t k : dirty) {
        stamps_[k] = StampOf(set_.volume(k).path);
        saved_[k] = set_.volume(k).file.entries;
    }
    emit changed();
    return true;
}
