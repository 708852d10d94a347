// The SQLite file is board.sqlite in the data folder, made on first start.
#include "board/OpenGameStore.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "board/PostgresGameStore.h"
#include "board/SqliteGameStore.h"
#include "board/StoreError.h"

std::unique_ptr<GameStore> OpenGameStore(const BoardOptions& options) {
    if (options.databaseUrl) return std::make_unique<PostgresGameStore>(*options.databaseUrl);
    if (mkdir(options.dataFolder.c_str(), 0700) != 0 && errno != EEXIST) {
        throw StoreError("cannot make " + options.dataFolder + ": " + std::strerror(errno));
    }
    return std::make_unique<SqliteGameStore>(options.dataFolder + "/board.sqlite");
}
