// The store the options name: PostgreSQL with --database, else SQLite in the data folder.
#pragma once

#include <memory>

#include "board/BoardOptions.h"
#include "board/GameStore.h"

// Makes the data folder when missing. Throws StoreError.
std::unique_ptr<GameStore> OpenGameStore(const BoardOptions& options);
