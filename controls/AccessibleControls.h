#pragma once

// Tells screen readers what the shared controls are: a command text is a button and a
// clickable picture an image, both pressed as a click presses them; the message panel is the
// window's status bar and its lines are text. Called by the controls themselves, before Qt
// first describes one of them.
void InstallAccessibleControls();
