#pragma once

#include <QDataStream>
#include <QFile>
#include <QString>

#include <cmath>
#include <numbers>

// A wave file of a steady 440 Hz tone, 16-bit PCM, the same on every channel. A whole number of
// cycles in every tenth of a second, so a track of whole tenths loops without a click: any silence heard at its
// turn is the player's. False when the file could not be written whole.
[[nodiscard]] inline bool WriteToneWave(const QString &path, int milliseconds, qint32 rate = 8000,
                                        qint16 channels = 1)
{
    constexpr double Frequency = 440;
    constexpr double Amplitude = 8000;
    const qint32 frames = qint32(qint64(rate) * milliseconds / 1000);
    const qint32 frameBytes = channels * 2;
    const qint32 dataBytes = frames * frameBytes;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << qint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << qint32(16) << qint16(1) << channels << rate << qint32(rate * frameBytes) << qint16(frameBytes)
        << qint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    for (qint32 frame = 0; frame < frames; ++frame) {
        const auto sample = qint16(std::lround(Amplitude * std::sin(2 * std::numbers::pi * Frequency * frame / rate)));
        for (qint16 channel = 0; channel < channels; ++channel)
            out << sample;
    }
    return out.status() == QDataStream::Ok && file.flush();
}
