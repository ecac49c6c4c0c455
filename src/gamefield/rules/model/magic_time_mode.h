#pragma once

namespace game {

/// The phases of the bonus turn that follows a win.
enum class MagicTimeModeType {
    NO_MAGICTIME, ///< Normal play.
    MAGIC_TIME_1, ///< The goals are reached; the win popup is on its way.
    MAGIC_TIME_2, ///< The special chips in view go off.
    MAGIC_TIME_3, ///< The moves that are left become special chips, which go off in a chain.
};

} // namespace game
