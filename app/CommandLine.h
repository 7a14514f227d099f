#pragma once

#include "Language.h"

#include <QString>

#include <optional>

class Campaign;
class QCoreApplication;
class QWidget;

// rilmavos [--help] [--version] [--language fi|en] [FILE.rmv]
//
// True when the command line asks for the help or the version: those are answered with no
// window system, so that they work without a display too.
[[nodiscard]] bool AsksForInformation(int argc, char *argv[]);
// The language the command line asks for, read before anything is shown: every text, the
// usage's too, is then in that language. A code the game does not know asks for none here;
// ReadCommandLine refuses it.
[[nodiscard]] std::optional<Language> LanguageOnCommandLine(int argc, char *argv[]);
// Answers --help and --version and refuses a command line the game does not understand, with
// the usage, ending the process in each case. Otherwise the save file named, or an empty
// string. Reads what is left once the application has taken its own options.
[[nodiscard]] QString ReadCommandLine(const QCoreApplication &application);
// Puts a save file named at start in force for this run, so that the menu lists its slots;
// the stored settings stay as they are. A file that cannot be read is told, as a missing
// save file is, and the settings' save file stays in force.
void UseSaveFileForRun(Campaign &campaign, QWidget *parent, const QString &path);
