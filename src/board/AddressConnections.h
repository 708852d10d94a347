// How many connections each client address holds open: past a few, the address's next one is
// refused, so that one address cannot take every connection the board serves.
#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

class AddressConnections {
public:
    // perAddress 0: no cap.
    explicit AddressConnections(int perAddress) : cap(perAddress) {}

    // False when the address already holds its share; true counts the connection as open.
    bool TryOpen(const std::string& address);
    // For each connection TryOpen let through, once it closes.
    void Close(const std::string& address);

private:
    int cap;
    std::mutex mutex;
    std::unordered_map<std::string, int> open;
};
