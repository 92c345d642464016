/*
 * Builds the two kinds of reply; success relies on ok defaulting to true, failure clears it.
 */
#include "Reply.h"

#include <utility>

namespace sumiro {

Reply Reply::success(std::string message) {
    Reply reply;
    reply.message = std::move(message);
    return reply;
}

Reply Reply::failure(std::string message) {
    Reply reply;
    reply.ok = false;
    reply.message = std::move(message);
    return reply;
}

}  // namespace sumiro
