#pragma once

#include <QFrame>
#include <QLabel>
#include <QString>

#include <vector>

// One message line. A change of its text is told to screen readers as the text that took the
// old one's place, so that they can announce it: Qt's label tells them only that its name
// changed. These hide QLabel's own setText and clear, so that every change made through a
// line is told.
class TMessageLine : public QLabel
{
    Q_OBJECT

public:
    explicit TMessageLine(QWidget *parent);

    void setText(const QString &text);
    void clear() { setText({}); }
};

// The raised panel along the bottom of a window, with one or more message lines. The lines
// show names the player typed, so they are plain text, never markup.
class TMessagePanel : public QFrame
{
    Q_OBJECT

public:
    // The window's own font, or the smaller one where a window's lines must hold more.
    enum class LineFont { Window, Small };
    Q_ENUM(LineFont)

    TMessagePanel(QWidget *parent, const QRect &geometry, int lineCount, LineFont font,
                  int firstLineTop = 8, int lineStep = 24);

    [[nodiscard]] TMessageLine *Line(int i) const { return FLines.at(std::size_t(i)); }
    // A second text for a one-line panel has nowhere to go and is dropped.
    void SetLines(const QString &first, const QString &second = {});

private:
    std::vector<TMessageLine *> FLines;
};
