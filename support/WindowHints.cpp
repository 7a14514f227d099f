/*
 * Builds the five words of the Motif hints for a choice of title buttons and stores them as a
 * property of the X window. Without an X connection or the property's atom, it returns and leaves
 * the window unchanged.
 */
#include "WindowHints.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each prefix belongs to its own word of the hints, and values repeat between them: 1u << 3 is
// minimise among the functions but the title among the decorations.
enum MotifBits : quint32 {
    MwmHintsFunctions = 1u << 0,
    MwmHintsDecorations = 1u << 1,
    MwmFuncMove = 1u << 2,
    MwmFuncMinimize = 1u << 3,
    MwmFuncClose = 1u << 5,
    MwmDecorBorder = 1u << 1,
    MwmDecorTitle = 1u << 3,
    MwmDecorMenu = 1u << 4,
    MwmDecorMinimize = 1u << 5,
};

// flags, functions, decorations, input mode, status
using MotifHints = std::array<quint32, 5>;

MotifHints MotifHintsFor(TitleButtons buttons)
{
    quint32 functions = MwmFuncMove;
    quint32 decorations = MwmDecorBorder | MwmDecorTitle;
    // For MinimiseOnly the functions are 4 + 8 = 12 and the decorations 2 + 8 + 32 = 42;
    // SystemMenuAndMinimise raises them to 44 and 58.
    if (buttons != TitleButtons::None) {
        functions |= MwmFuncMinimize;
        decorations |= MwmDecorMinimize;
    }
    if (buttons == TitleButtons::SystemMenuAndMinimise) {
        functions |= MwmFuncClose;
        decorations |= MwmDecorMenu;
    }
    return {MwmHintsFunctions | MwmHintsDecorations, functions, decorations, 0, 0};
}

} // namespace

void WriteTitleButtonHints(quintptr nativeWindow, TitleButtons buttons)
{
    // Only on an X server: the offscreen platform answers for X11 too, with no connection.
    if (QGuiApplication::platformName() != u"xcb"_s)
        return;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    static constexpr char name[] = "_MOTIF_WM_HINTS";
    // Waits for the server's answer. The 0 has the atom created if it does not exist yet, and the
    // length leaves out the terminating zero. The reply is malloc memory, so std::free releases
    // it.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr), &std::free);
    if (!atom)
        return;
    const MotifHints hints = MotifHintsFor(buttons);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(nativeWindow), atom->atom, atom->atom, 32,
                        quint32(hints.size()), hints.data());
}
