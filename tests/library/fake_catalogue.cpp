/*
 * Puts a table of replies and hooks, keyed by exact request target, in front of RawHttpServer.
 * Answer runs on the server's thread while tests change the tables, so one mutex guards both
 * tables. Targets and Count read the server's own request record, so they include requests that
 * got the 404.
 */
#include "tests/library/fake_catalogue.h"

#include <algorithm>

FakeCatalogue::FakeCatalogue() {
    server_.SetHandler([this](const RawHttpServer::Request& request) { return Answer(request); });
}

void FakeCatalogue::Set(const std::string& target, RawHttpServer::Reply reply) {
    std::lock_guard lock(mutex_);
    // A second Set for the same target replaces the first, so a test can change an answer between
    // two loads.
    replies_[target] = std::move(reply);
}

void FakeCatalogue::SetBody(const std::string& target, const std::string& body) {
    Set(target, RawHttpServer::Answer(200, body));
}

void FakeCatalogue::OnRequest(const std::string& target, std::function<void()> hook) {
    std::lock_guard lock(mutex_);
    hooks_[target] = std::move(hook);
}

std::vector<std::string> FakeCatalogue::Targets() const {
    std::vector<std::string> targets;
    for (const RawHttpServer::Request& request : server_.Requests()) {
        targets.push_back(request.Target());
    }
    return targets;
}

int FakeCatalogue::Count(const std::string& target) const {
    const std::vector<std::string> targets = Targets();
    return static_cast<int>(std::count(targets.begin(), targets.end(), target));
}

RawHttpServer::Reply FakeCatalogue::Answer(const RawHttpServer::Request& request) {
    std::function<void()> hook;
    // A target with no reply set gets this empty 404, whether or not it has a hook.
    RawHttpServer::Reply reply = RawHttpServer::Answer(404, "");
    {
        std::lock_guard lock(mutex_);
        const std::string target = request.Target();
        // The hook and the reply are copied under the lock, and the hook runs after the lock is
        // released. A hook that calls Set or OnRequest would otherwise deadlock on the
        // non-recursive mutex.
        if (const auto found = hooks_.find(target); found != hooks_.end()) hook = found->second;
        if (const auto found = replies_.find(target); found != replies_.end()) {
            reply = found->second;
        }
    }
    if (hook) hook();
    return reply;
}

std::string CrLfText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}
