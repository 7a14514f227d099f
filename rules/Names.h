#pragma once

#include <QString>

// The game keeps its names in Finnish wherever it keeps them, in its state and its files: the
// catalogues' names, the fighter kinds and the boxes' own texts such as "(Valitse tavara)".
// The rules compare them so, and a game saved in one language loads the same in another. Only
// what the player reads is in his language.

// A kept name in the player's language. Any other text (a player's own, a hand-edited file's,
// a name in other letter case than the game's) is shown as it stands.
[[nodiscard]] QString ShownName(const QString &kept);
// What the player picked or typed, as the game keeps it. A name shown in his language is the
// game's own name; typed in other letter case, it stays in other letter case (lower), as the
// rules have their own ways with that. Any other text stays as it was typed, and the rules
// refuse it as they always have.
[[nodiscard]] QString KeptName(const QString &shown);
