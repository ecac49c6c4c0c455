#pragma once

#include "engine/assets/localization.h"

namespace game {

/// The terms that code puts together into texts; all others are bound in templates. Each is looked up afresh, in the
/// current language: `ScriptLocalization::OrganizerWindow_Day(3)`. A text that stays on screen is bound to its term, or
/// composed, so that it follows a change of language.
struct ScriptLocalization {
    struct Term {
        /// The text, with the arguments in the place of its marks.
        std::string operator()(const auto&... arguments) const { return engine::Translate(key, arguments...); }
        /// Binds a `Label` to the term, with the arguments in the place of its marks.
        void Bind(auto& label, const auto&... arguments) const { label.SetTerm(std::string(key), arguments...); }

        std::string_view key;
    };

    // Times
    static constexpr Term General_Days{"General_Days"};
    static constexpr Term General_Days_Short{"General_Days_Short"};
    static constexpr Term General_Hours_Short_nospace{"General_Hours_Short_nospace"};
    static constexpr Term General_Minutes_Short_nospace{"General_Minutes_Short_nospace"};
    static constexpr Term Reward_Time_Minutes{"Reward_Time_Minutes"};
    static constexpr Term Reward_Time_Hours{"Reward_Time_Hours"};
    static constexpr Term Reward_Time_HoursMinutes{"Reward_Time_HoursMinutes"};

    // Numbers
    static constexpr Term General_Number_Groups{"General_Number_Groups"};
    static constexpr Term General_Number_Decimals{"General_Number_Decimals"};
    static constexpr Term General_Price{"General_Price"};

    // Lives
    static constexpr Term General_Text_Lives_Full{"General_Text_Lives_Full"};
    static constexpr Term LivesRestoreWindow_MaximumLives{"LivesRestoreWindow_MaximumLives"};
    static constexpr Term LivesRestoreWindow_RestoreLives{"LivesRestoreWindow_RestoreLives"};
    static constexpr Term LivesRestoreWindow_InfiniteLives{"LivesRestoreWindow_InfiniteLives"};
    static constexpr Term LivesRestoreWindow_TimeToNextLive{"LivesRestoreWindow_TimeToNextLive"};
    static constexpr Term LivesRestoreWindow_button_restore{"LivesRestoreWindow_button_restore"};

    // Starting and failing a level
    static constexpr Term Match3GoalsPanel_CurrentLevel{"Match3GoalsPanel_CurrentLevel"};
    static constexpr Term StartMatch3LevelWindow_OpenSince{"StartMatch3LevelWindow_OpenSince"};
    static constexpr Term Match3LevelPrefailedWindow_Continue{"Match3LevelPrefailedWindow_Continue"};

    // Buying a booster
    static constexpr Term StartBooster_1_Title{"StartBooster_1_Title"};
    static constexpr Term StartBooster_2_Title{"StartBooster_2_Title"};
    static constexpr Term StartBooster_3_Title{"StartBooster_3_Title"};
    static constexpr Term StartBooster_1_Desc{"StartBooster_1_Desc"};
    static constexpr Term StartBooster_2_Desc{"StartBooster_2_Desc"};
    static constexpr Term StartBooster_3_Desc{"StartBooster_3_Desc"};
    static constexpr Term Booster_1_Title{"Booster_1_Title"};
    static constexpr Term Booster_2_Title{"Booster_2_Title"};
    static constexpr Term Booster_3_Title{"Booster_3_Title"};
    static constexpr Term Booster_1_Desc{"Booster_1_Desc"};
    static constexpr Term Booster_2_Desc{"Booster_2_Desc"};
    static constexpr Term Booster_3_Desc{"Booster_3_Desc"};

    // Unlocking a booster
    static constexpr Term BoosterUnlockWindow_Title_1{"BoosterUnlockWindow_Title_1"};
    static constexpr Term BoosterUnlockWindow_Title_2{"BoosterUnlockWindow_Title_2"};
    static constexpr Term BoosterUnlockWindow_Title_3{"BoosterUnlockWindow_Title_3"};

    // Personal data
    static constexpr Term PersonalDataWindow_ContentVersion{"PersonalDataWindow_ContentVersion"};
    static constexpr Term PersonalDataWindow_GameVersion{"PersonalDataWindow_GameVersion"};
    static constexpr Term PersonalDataWindow_Id{"PersonalDataWindow_Id"};

    // The organiser
    static constexpr Term OrganizerWindow_Day{"OrganizerWindow_Day"};
    static constexpr Term OrganizerWindow_Button_Complete{"OrganizerWindow_Button_Complete"};

    // Notifications
    static constexpr Term NotificationsPanel_NewTask{"NotificationsPanel_NewTask"};
    static constexpr Term NotificationsPanel_NewRecord{"NotificationsPanel_NewRecord"};
    static constexpr Term NotificationsPanel_RecordUpdated{"NotificationsPanel_RecordUpdated"};

    // Reward videos
    static constexpr Term AdRewardWindow_RewardCount{"AdRewardWindow_RewardCount"};

    // The moneybox
    static constexpr Term Moneybox_window_text_full{"Moneybox_window_text_full"};
    static constexpr Term Moneybox_window_description{"Moneybox_window_description"};
    static constexpr Term Moneybox_window_description_enough{"Moneybox_window_description_enough"};
    static constexpr Term Moneybox_window_description_full{"Moneybox_window_description_full"};
    static constexpr Term Moneybox_window_button_buy{"Moneybox_window_button_buy"};
    static constexpr Term Moneybox_window_button_unavailable{"Moneybox_window_button_unavailable"};

    // Downloading an expansion
    static constexpr Term expansion_window_no_internet{"expansion_window_no_internet"};
    static constexpr Term expansion_window_yes_internet{"expansion_window_yes_internet"};

    // Events
    static constexpr Term event_need_more_levels{"event_need_more_levels"};
    static constexpr Term Ruler_TimesUp{"Ruler_TimesUp"};

    // The treasure hunt
    static constexpr Term ProgressiveReward_WindowTitle{"ProgressiveReward_WindowTitle"};
    static constexpr Term ProgressiveReward_WindowTitle_Rockets{"ProgressiveReward_WindowTitle_Rockets"};
    static constexpr Term ProgressiveReward_WindowSubtitle_Rockets{"ProgressiveReward_WindowSubtitle_Rockets"};
    static constexpr Term ProgressiveReward_WindowSubtitle_Bananas{"ProgressiveReward_WindowSubtitle_Bananas"};
};

} // namespace game
