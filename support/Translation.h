#pragma once

#include <QString>
#include <QStringView>

// Marks a text of the game's constant tables for translation and makes it a UTF-16 literal,
// so that the tables keep their QStringView columns and what the rules compare stays as it
// is. lupdate reads it as QT_TRANSLATE_NOOP (the build tells it so): the context says where
// the text belongs, and the same context fetches its translation.
#define GAME_TEXT(context, text) u"" text

// A marked text in the player's language; the Finnish it is written in where no translation
// of it is installed.
[[nodiscard]] QString Translated(const char *context, QStringView text);
