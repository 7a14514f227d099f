// The media module: the only code of the game that links Qt Multimedia.
#include "MediaPlayer.h"

#include "PathMap.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMediaPlayer>
#include <QObject>
#include <QSet>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcMusic, "rilmavos.music")

// The real player. The media back end is started on the first Open. A track that cannot be
// played (missing, damaged, unsupported, no audio device, a CD track) leaves the player closed
// and silent; Unplayable hears of it and the reason goes to the log, once per file name.
class QtMediaPlayer final : public TMediaPlayer
{
public:
    void Open() override;
    void Close() override;
    void Play() override;
    void Stop() override;
    [[nodiscard]] bool IsOpen() const override;
    [[nodiscard]] bool IsPlaying() const override;
    [[nodiscard]] qint64 Length() const override;   // milliseconds; 0 until the media has loaded
    [[nodiscard]] qint64 Position() const override; // equals Length() once the end is reached

private:
    void Fail(const QString &reason);
    QMediaPlayer &BackEnd();

    QSet<QString> m_reported;
    bool m_open = false;
    std::unique_ptr<QMediaPlayer> m_backEnd; // last: goes first, before what its signals touch
};

} // namespace

class QtMediaPlayerModule final : public QObject, public MediaPlayerModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID RILMAVOS_MEDIA_PLAYER_MODULE_IID)
    Q_INTERFACES(MediaPlayerModule)

public:
    [[nodiscard]] std::unique_ptr<TMediaPlayer> CreatePlayer() const override
    {
        return std::make_unique<QtMediaPlayer>();
    }
};

QMediaPlayer &QtMediaPlayer::BackEnd()
{
    if (!m_backEnd) {
        m_backEnd = std::make_unique<QMediaPlayer>();
        m_backEnd->setAudioOutput(new QAudioOutput(m_backEnd.get()));
        // Qt loops the track in the pipeline it has: at the end it seeks back to the start,
        // with no new pipeline and no wait for the town's loop check. It lets the sink drain
        // first, so a turn is about a seventh of a second of silence, not sample-exact.
        m_backEnd->setLoops(QMediaPlayer::Infinite);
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
    backEnd.setSource(QUrl::fromLocalFile(QFileInfo(MapPathForReading(FileName)).absoluteFilePath()));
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

#include "MediaPlayer.moc"
