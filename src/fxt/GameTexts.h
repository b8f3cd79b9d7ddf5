#pragma once

#include "document/DiskState.h"
#include "fxt/GameTextSet.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The game text files the window shows beside the script: those of the game folder, one per
// language, the author's language shown (a file loaded on the "Find && fix" page takes the place
// of its language's, or is shown alone), as the game text page edits them.
class GameTexts : public QObject {
    Q_OBJECT
public:
    explicit GameTexts(QObject* parent = nullptr);

    // Reads again the files of the game folder and the file loaded on "Find && fix"; a file that
    // cannot be read is left out and said by `unreadable`.
    void reload();
    // A file loaded on "Find && fix".
    void useLoadedFile(const QString& path);
    // A new text file, to be written by the next save: stored as the game's own are, with their
    // closing entries ("[]", the end-of-file byte, "[]"), its language shown.
    void addNewFile(const QString& path);

    // The command word list of "Find && fix", whose commands give their last field a text number.
    void setCommandWordSource(std::function<std::string()> source);
    std::string commandWords() const;

    const GameTextSet& set() const { return set_; }
    // The entries of volume k, changed by the game text page: names read again, saved later.
    GameTextSet::Volume& edit(std::size_t k);
    void edited(std::size_t k);

    // Whether a file's entries differ from those it was read or last saved with.
    bool isModified() const;
    bool isModified(std::size_t k) const { return set_.volume(k).file.entries != saved_[k]; }
    // Writes every changed file beside itself and moves it over the old one, all or none.
    // `overwrite` is asked for each file that changed on disk since it was read; false from it
    // leaves every file as it is. Throws EFCreateError when a file cannot be written.
    bool save(const std::function<bool(const QString& fileName)>& overwrite);

signals:
    // The files or their entries changed.
    void changed();
    void unreadable(const QString& message);

private:
    void read(const std::string& language, const std::string& path);

    GameTextSet set_;
    std::vector<std::optional<FileStamp>> stamps_; // each file's, as read or saved
    std::vector<std::vector<std::string>> saved_;  // each file's entries, as read or saved
    QString loadedFile_;
    std::function<std::string()> commandWords_;
};
