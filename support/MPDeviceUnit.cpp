#include "MPDeviceUnit.h"

void OpenMediaDevice(TMediaPlayer &player)
{
    if (player.IsOpen())
        player.Close();
    // A name that ends in ".cda" is also longer than three characters, as the rule asks.
    if (player.FileName.endsWith(u".cda", Qt::CaseInsensitive))
        player.DeviceType = TMPDeviceTypes::dtCDAudio;
    player.Open();
}
