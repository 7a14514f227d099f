#pragma once

#include <QtGlobal>

// The title-bar buttons a top-level window offers, whatever the window manager.
enum class TitleButtons { SystemMenuAndMinimise, MinimiseOnly, None };

// Tells the window manager, through the Motif hints, which title-bar buttons the native
// window shows and which functions it offers. Qt's own hints leave the maximise box to some
// window managers, and the close box to the windows that must not close. Does nothing but on
// an X server. Write them after Qt has written its own, when the window is about to be mapped.
void WriteTitleButtonHints(quintptr nativeWindow, TitleButtons buttons);
