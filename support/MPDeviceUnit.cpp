#include "MPDeviceUnit.h"

using namespace Qt::Literals::StringLiterals;

void OpenMediaDevice(TMediaPlayer &player)
{
    if (player.IsOpen())
        player.Close();
    // Ending in ".cda" also means longer than three characters and an extension of
    // exactly ".cda": no path separator can follow the dot.
    if (player.FileName.endsWith(u".cda"_s, Qt::CaseInsensitive))
        player.DeviceType = TMPDeviceTypes::dtCDAudio;
    player.Open();
}
