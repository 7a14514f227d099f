#pragma once

#include "FormBase.h"
#include "Quests.h"

class Campaign;

// The quest board: seven battles, two paid jobs and the heroic deed. A quest fills the
// battle window's enemy group and opens it; the board closes behind it.
class TForm3 : public TServiceForm
{
    Q_OBJECT

public:
    explicit TForm3(Campaign &campaign);

    // Label2Click .. Label11Click and Label13Click: each label starts its own quest.
    void StartQuest(Quest quest);
    void StartBattle(Quest quest);

private:
    void AddHeading(int y, const QString &caption);
    void AddQuest(Quest quest);

    Campaign &m_campaign;
};
