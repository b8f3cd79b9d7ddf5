#pragma once

#include <string>

// Syntax files for the editors authors keep, made from the command table so that they know
// every command word as the checker does: what the script editor colours (headers and the title
// line after them, line numbers, the words of object lines and of action lines, positions,
// numbers, "//" and "{}" comments).

// Vim's and Neovim's syntax file, syntax/gta-mission.vim.
std::string VimSyntax();

// KSyntaxHighlighting's definition, for Kate, KDevelop and the other editors that use it:
// org.kde.syntax-highlighting/syntax/gta-mission.xml.
std::string KateSyntax();

// Notepad++'s user-defined language ("GTA Mission.xml", imported from its Language menu): the
// command words, numbers, "//" and "{}" comments, headers and positions told apart by their
// brackets; a user-defined language cannot tell the title line from the others.
std::string NotepadPlusPlusLanguage();

// The TextMate grammar of VS Code and the editors that read TextMate grammars
// (gta-mission.tmLanguage.json), scope source.gta-mission.
std::string TextMateGrammar();
