// An address is forgotten when its last connection closes: memory follows the connections open.
#include "board/AddressConnections.h"

bool AddressConnections::TryOpen(const std::string& address) {
    if (cap <= 0) return true;
    std::lock_guard lock(mutex);
    int& count = open[address];
    if (count >= cap) return false;
    ++count;
    return true;
}

void AddressConnections::Close(const std::string& address) {
    if (cap <= 0) return;
    std::lock_guard lock(mutex);
    const auto place = open.find(address);
    if (place == open.end()) return;
    if (--place->second <= 0) open.erase(place);
}
