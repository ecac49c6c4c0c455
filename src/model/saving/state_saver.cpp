/*
 * Passes all saves through one slot, _request: Save fills it or joins the request already there,
 * and SaveWhileAsked empties it round by round. While a Hold lives the request stays in the slot,
 * and the Save at the end of the last Hold takes it up.
 */
#include "model/saving/state_saver.h"

#include "engine/workers/workers.h"

namespace game {

StateSaver::Hold::Hold(StateSaver& saver) : _saver(saver)
{
    ++saver._holds;
}

StateSaver::Hold::~Hold()
{
    if (_saver && --_saver->_holds == 0)
        _saver->Save();
}

Task<bool> StateSaver::Save()
{
    if (!_request)
        _request.emplace();
    // Taken before the loop starts, since SaveWhileAsked may empty _request before this call
    // returns.
    const Task<bool> outcome = _request->GetTask();

    if (!_isOn)
        DropRequest();
    else if (!_inProgress)
        SaveWhileAsked();
    return outcome;
}

void StateSaver::Abandon()
{
    _isAbandoned = true;
    if (_inProgress)
        engine::Workers::Current().WaitForWork();
    DropRequest();
}

Task<> StateSaver::SaveWhileAsked()
{
    _inProgress = true;
    while (_request && _holds == 0) {
        const TaskSource<bool> request = *std::exchange(_request, std::nullopt);
        request.Complete(_isOn && co_await SaveOnce());
    }
    _inProgress = false;
}

Task<bool> StateSaver::SaveOnce()
{
    _isAbandoned = false;
    try {
        const auto text = std::make_shared<const std::string>(_serialize());
        const bool written =
            co_await engine::Workers::Current().Run([files = _files, text] { return files.SaveUser(*text); });
        // Abandon may have come during the write; then the answer is false and Saved is not
        // raised, even if the files were written.
        if (!written || _isAbandoned)
            co_return false;
        engine::Guarded("after a save", [&] { Saved.Raise(*text); });
        co_return true;
    } catch (...) {
        Log::Exception(std::current_exception(), "saving");
        co_return false;
    }
}

void StateSaver::DropRequest()
{
    if (const auto request = std::exchange(_request, std::nullopt))
        request->Complete(false);
}

} // namespace game
