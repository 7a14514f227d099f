#pragma once

#include "Campaign.h"

// What a test puts in place that no window could: a game state of its own choosing,
// announced as one change.
struct CampaignTestAccess
{
    template <class Change>
    static void Edit(Campaign &campaign, Change &&change)
    {
        campaign.Apply(std::forward<Change>(change));
    }
};

template <class Change>
void EditState(Campaign &campaign, Change &&change)
{
    CampaignTestAccess::Edit(campaign, std::forward<Change>(change));
}
