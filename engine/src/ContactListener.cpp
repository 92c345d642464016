/*
 * Creates contact listeners; init() has nothing to prepare and succeeds.
 */
#include "ember/ContactListener.h"

#include "ember/Create.h"

namespace ember {

ContactListener* ContactListener::create() {
    return createWith<ContactListener>();
}

bool ContactListener::init() {
    return true;
}

}  // namespace ember
