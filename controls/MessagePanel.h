#pragma once

#include <QFrame>
#include <QString>

#include <vector>

class QLabel;

// The raised panel along the bottom of a window, with one or more message lines. The lines
// show names the player typed, so they are plain text, never markup.
class TMessagePanel : public QFrame
{
    Q_OBJECT

public:
    TMessagePanel(QWidget *parent, const QRect &geometry, int lineCount, int firstLineTop = 8,
                  int lineStep = 24);

    [[nodiscard]] QLabel *Line(int i) const { return FLines.at(std::size_t(i)); }
    // A second text for a one-line panel has nowhere to go and is dropped.
    void SetLines(const QString &first, const QString &second = {});

private:
    std::vector<QLabel *> FLines;
};
