#pragma once

#include "engine/base/ambient.h"
#include "model/config/balance_model.h"
#include "model/config/bank_model.h"
#include "model/config/boosters_model.h"
#include "model/config/events_model.h"
#include "model/config/expansions_model.h"
#include "model/config/match3_levels.h"
#include "model/config/sales_model.h"
#include "model/config/service_models.h"

namespace game {

struct AnimationPresetModel;
struct CharacterAnimationEmotionModel;
struct DialogsModel;
struct DiaryModel;
struct HiddenMiniGameModel;
struct InvestigationModel;
struct MobsPhrasesModel;
struct PersonagesModel;
struct QuestModel;
struct RotateMinigameModel;
struct ScenariosModel;
struct TutorialModel;
struct WorldModel;

/// The root of the configuration, which the data files fill one after another at start-up. Members are spelled as their
/// keys in those files, here and in all of the models. The player's state finds the root as `SystemModel::Current()`.
class SystemModel : public engine::Ambient<SystemModel> {
public:
    SystemModel();
    ~SystemModel();
    static void Describe(Fields<SystemModel>& fields);

    game::RewardsModel RewardsModel;
    game::Match3Levels Match3Levels;
    BalanceModel Balance;
    game::BankModel BankModel;
    BoostersModel Boosters;
    game::GlobalConfig GlobalConfig;
    game::EventsModel EventsModel;
    game::SalesModel SalesModel;
    game::ABTestModel ABTestModel;
    DailyBonusModel DailyBonus;
    game::ExpansionsModel ExpansionsModel;
    game::RateUsModel RateUsModel;
    UIConfigModel UIConfig;
    game::ADConfig ADConfig;
    game::HardUpdateCondition HardUpdateCondition;

    // The world, the story and the mini-games stay out of this header. None of these pointers is ever null.
    const std::unique_ptr<game::WorldModel> WorldModel;
    const std::unique_ptr<game::AnimationPresetModel> AnimationPresetModel;
    const std::unique_ptr<MobsPhrasesModel> MobsPhrases;
    const std::unique_ptr<game::QuestModel> QuestModel;
    const std::unique_ptr<game::DialogsModel> DialogsModel;
    const std::unique_ptr<game::PersonagesModel> PersonagesModel;
    const std::unique_ptr<game::ScenariosModel> ScenariosModel;
    const std::unique_ptr<game::DiaryModel> DiaryModel;
    const std::unique_ptr<HiddenMiniGameModel> HiddenMiniGame;
    std::vector<std::shared_ptr<TutorialModel>> Tutorials;
    std::vector<InvestigationModel> Investigations;
    std::vector<RotateMinigameModel> RotateMinigameModels;
    std::vector<CharacterAnimationEmotionModel> CharacterAnimationEmotions;

    /// The device's clock in UTC milliseconds, which the server clock refreshes every second.
    std::int64_t LocalTime = 0;
};

} // namespace game
