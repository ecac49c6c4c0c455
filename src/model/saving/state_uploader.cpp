/*
 * Keeps one text in _waiting, which Upload overwrites, and one sending loop, which Upload starts
 * again only when the last one is done.
 */
#include "model/saving/state_uploader.h"

#include "engine/net/http_client.h"

namespace game {

void StateUploader::Upload(std::string text)
{
    _waiting = std::move(text);
    if (_posting.IsDone())
        _posting = PostWhileWaiting();
}

Task<> StateUploader::PostWhileWaiting()
{
    while (_waiting)
        co_await engine::HttpClient::Current().Send(
            {.url = _url, .formBody = std::exchange(_waiting, std::nullopt), .expendable = true});
}

} // namespace game
