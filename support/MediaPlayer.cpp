#include "MediaPlayer.h"

#include "PathMap.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMediaPlayer>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace {
Q_LOGGING_CATEGORY(lcMusic, "rilmavos.music")
} // namespace

QtMediaPlayer::QtMediaPlayer() = default;
QtMediaPlayer::~QtMediaPlayer() = default;

QMediaPlayer &QtMediaPlayer::BackEnd()
{
    if (!m_backEnd) {
        m_backEnd = std::make_unique<QMediaPlayer>();
        m_backEnd->setAudioOutput(new QAudioOutput(m_backEnd.get()));
        // Qt may signal one failure more than once (a missing file does); Fail reports
        // each file once and the track simply stays silent.
        QObject::connect(m_backEnd.get(), &QMediaPlayer::errorOccurred, m_backEnd.get(),
                         [this](QMediaPlayer::Error, const QString &text) { Fail(text); });
    }
    return *m_backEnd;
}

void QtMediaPlayer::Fail(const QString &reason)
{
    m_open = false;
    if (m_backEnd)
        m_backEnd->stop();
    if (!m_reported.contains(FileName)) {
        m_reported.insert(FileName);
        qCWarning(lcMusic).noquote() << u"Cannot play %1: %2"_s.arg(FileName, reason);
        if (Unplayable)
            Unplayable(FileName);
    }
}

void QtMediaPlayer::Open()
{
    Close();
    // Linux has no ".cda" track files to hand to a player.
    if (DeviceType == TMPDeviceTypes::dtCDAudio) {
        Fail(u"CD audio is not available"_s);
        return;
    }
    QMediaPlayer &backEnd = BackEnd();
    // Open before the source is set, so an error reported at once closes the player again.
    m_open = true;
    backEnd.setSource(QUrl::fromLocalFile(QFileInfo(MapPath(FileName)).absoluteFilePath()));
}

void QtMediaPlayer::Close()
{
    m_open = false;
    if (m_backEnd)
        m_backEnd->setSource(QUrl());
}

void QtMediaPlayer::Play()
{
    if (m_open)
        m_backEnd->play();
}

void QtMediaPlayer::Stop()
{
    if (m_backEnd)
        m_backEnd->stop();
}

bool QtMediaPlayer::IsOpen() const
{
    return m_open;
}

bool QtMediaPlayer::IsPlaying() const
{
    return m_open && m_backEnd->playbackState() == QMediaPlayer::PlayingState;
}

qint64 QtMediaPlayer::Length() const
{
    return m_open ? m_backEnd->duration() : 0;
}

qint64 QtMediaPlayer::Position() const
{
    if (!m_open)
        return 0;
    // Qt's reported position may stop short of the duration at the end of the media.
    return m_backEnd->mediaStatus() == QMediaPlayer::EndOfMedia ? Length() : m_backEnd->position();
}
