#include "Unit3.h"

#include "Campaign.h"
#include "ClickLabel.h"
#include "Forms.h"
#include "Look.h"
#include "ModalHost.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int QuestX = 144;
constexpr int QuestWidth = 400;
constexpr int RewardRight = 624; // the rewards line up on the right edge
constexpr int RewardWidth = 80;
constexpr int RowHeight = 24;
// The first group has room for eight rows: the eighth spans 8 + 7 * 32 = 232 to 256, where the
// second group begins.
constexpr int RowStep = 32;

// The first row of each group; the group's quests follow one under the other.
constexpr auto GroupTop = MakeTable<QuestGroup, int>({8, 256, 352});

} // namespace

TForm3::TForm3(Campaign &campaign) : TServiceForm(tr("Rilmavos - Tehtävät"), {632, 453}), m_campaign(campaign)
{
    setObjectName(u"Form3"_s);
    AddHeading(GroupTop[0], tr("Taistelut:"));
    AddHeading(GroupTop[1], tr("Palkkatyöt:"));
    AddHeading(GroupTop[2], tr("Urotyö:"));
    for (std::size_t quest = 0; quest < Quests.size(); ++quest)
        AddQuest(Quest(quest));
}

void TForm3::AddHeading(int y, const QString &caption)
{
    (new QLabel(caption, this))->setGeometry(8, y, QuestX - 8, RowHeight);
}

void TForm3::AddQuest(Quest quest)
{
    const QuestRow &row = RowOf(Quests, quest);
    int place = 0;
    for (std::size_t before = 0; before < RowIndex(quest); ++before)
        place += Quests[before].group == row.group;
    const int y = GroupTop[RowIndex(row.group)] + RowStep * place;

    const QString caption = QuestText(row.caption);
    TClickLabel *label = Look::MakeCommand(caption, {QuestX, y, QuestWidth, RowHeight}, this, int(RowIndex(quest)));
    label->setObjectName(u"Label%1"_s.arg(row.label));
    // With its reward, which a screen reader finds only as a number elsewhere.
    label->setAccessibleName(tr("%1, %2").arg(caption, QString::number(row.reward)));
    connect(label, &TClickLabel::clicked, this, [this](int tag) { StartQuest(Quest(tag)); });

    auto *reward = new QLabel(QString::number(row.reward), this);
    reward->setObjectName(u"Label%1"_s.arg(row.rewardLabel));
    reward->setGeometry(RewardRight - RewardWidth, y, RewardWidth, RowHeight);
    reward->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Look::SetTextColour(*reward, Look::Yellow);
}

void TForm3::StartQuest(Quest quest)
{
    if (!HeroCanFight(m_campaign.State())) {
        ModalHost::Instance().ShowMessage(this, NoHeroMessage());
        return;
    }
    // The close takes effect once the battle is over: the player comes back to the town.
    Close();
    StartBattle(quest);
}

void TForm3::StartBattle(Quest quest)
{
    Form4->ShowQuest(quest);
}
