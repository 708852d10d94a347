// A verifier that ended is replaced within a second, so one missing for longer than a load
// balancer's few probes means the board cannot start them: it should be taken out.
#include "board/BoardHealth.h"

#include <nlohmann/json.hpp>

ApiAnswer HealthAnswer(const BoardHealth& health) {
    const bool healthy = health.databaseReachable && health.verifiers > 0 &&
                         health.verifiersAlive == health.verifiers;
    const nlohmann::json body{{"status", healthy ? "ok" : "failing"},
                              {"database", health.databaseReachable ? "ok" : "unreachable"},
                              {"verifiers", health.verifiers},
                              {"verifiersAlive", health.verifiersAlive}};
    return ApiAnswer{healthy ? 200 : 503, body.dump()};
}
