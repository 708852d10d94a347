// Every route answers from BoardService or a page folder; there is nothing here that changes
// the board other than submitting a game.
#include "board/BoardRoutes.h"

#include <charconv>
#include <iostream>
#include <memory>

#include "board/AcceptEncoding.h"
#include "board/ClientAddress.h"
#include "board/GamePageMark.h"
#include "board/RequestLog.h"
#include "board/StoreError.h"

namespace {

std::string StatusWords(int status) {
    switch (status) {
        case 400:
            return "bad request";
        case 404:
            return "not found";
        case 405:
            return "method not allowed";
        case 413:
            return "a replay is at most 1 MiB";
        case 414:
            return "the address is too long";
        default:
            return "status " + std::to_string(status);
    }
}

void Send(httplib::Response& response, const ApiAnswer& answer) {
    response.status = answer.status;
    if (answer.retryAfterSeconds > 0) {
        response.set_header("Retry-After", std::to_string(answer.retryAfterSeconds));
    }
    response.set_header("Cache-Control", "no-store");
    response.set_content(answer.body, answer.contentType.c_str());
}

std::optional<std::int64_t> Number(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

std::optional<std::string> Header(const httplib::Request& request, const char* name) {
    if (!request.has_header(name)) return std::nullopt;
    return request.get_header_value(name);
}

std::string RequestAddress(const httplib::Request& request, bool behindProxy) {
    return ClientAddress(request.remote_addr, request.get_header_value("X-Forwarded-For"),
                         behindProxy);
}

// A database failure is the board's fault, not the client's: 500, and it is said on stderr.
template <typename Answer>
void Answering(httplib::Response& response, Answer answer) {
    try {
        Send(response, answer());
    } catch (const StoreError& error) {
        std::cerr << "vorblex-board: " << error.what() << "\n";
        Send(response, ApiAnswer{500, R"({"error":"the board's database failed"})"});
    }
}

// A ranking's page from ?limit=N&offset=M (20 and 0 when left out).
template <typename Ranking>
ApiAnswer Paged(const httplib::Request& request, Ranking ranking) {
    const auto limit = Number(request.has_param("limit") ? request.get_param_value("limit") : "20");
    const auto offset =
        Number(request.has_param("offset") ? request.get_param_value("offset") : "0");
    if (!limit || !offset || *limit > LargestRankingPage || *offset > 1'000'000'000) {
        return ApiAnswer{400, R"({"error":"limit is 1 to 100, offset 0 or more"})"};
    }
    return ranking(static_cast<int>(*limit), static_cast<int>(*offset));
}

// The game page's own document is marked as served by this board, so it offers its games here.
enum class Folder { BoardPage, GamePage };

// Bytes already compressed go out as they are: a response given its bytes through a provider of
// known length is not compressed again by the server, as text given whole would be.
void SendCompressed(httplib::Response& response, PageFile file) {
    response.set_header("Content-Encoding", "gzip");
    auto bytes = std::make_shared<std::string>(std::move(file.bytes));
    response.set_content_provider(
        bytes->size(), file.contentType.c_str(),
        [bytes](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            return sink.write(bytes->data() + offset, length);
        });
}

void ServeFiles(httplib::Response& response, const httplib::Request& request,
                const PageFiles& files, const std::string& path, Folder folder) {
    const bool marked = folder == Folder::GamePage && IsGamePageDocument(path);
    // The marked page differs from its compressed copy; the server compresses it as it goes.
    const PageEncoding accepted =
        !marked && AcceptsGzip(request.get_header_value("Accept-Encoding"))
            ? PageEncoding::Gzip
            : PageEncoding::Identity;
    if (std::optional<PageFile> file = files.Read(path, accepted)) {
        // What is sent depends on what the request takes, here or in the server's own compression.
        response.set_header("Vary", "Accept-Encoding");
        // The service worker's install then takes the files the page has just loaded from the
        // browser's cache instead of asking again.
        if (folder == Folder::GamePage && IsContentNamed(path)) {
            response.set_header("Cache-Control", "public, max-age=31536000, immutable");
        }
        if (file->encoding == PageEncoding::Gzip) {
            SendCompressed(response, std::move(*file));
            return;
        }
        if (marked) file->bytes = MarkedForTheBoard(std::move(file->bytes));
        response.set_content(std::move(file->bytes), file->contentType.c_str());
        return;
    }
    response.status = 404;
    response.set_content("not found\n", "text/plain; charset=utf-8");
}

void AddApiRoutes(BoardHttpServer& server, BoardService& service, bool behindProxy) {
    // Read through a content reader: the library's own reading would hold a body sent as a
    // form (curl's default type) to 8 KiB.
    server.Post("/api/games", [&service, behindProxy](const httplib::Request& request,
                                                      httplib::Response& response,
                                                      const httplib::ContentReader& reader) {
        std::string body;
        bool tooLarge = false;
        const bool whole = reader([&body, &tooLarge](const char* bytes, std::size_t count) {
            tooLarge = body.size() + count > LargestReplayUpload;
            if (!tooLarge) body.append(bytes, count);
            return !tooLarge;
        });
        // The length was checked before the body was read: short of it, the body was too slow.
        if (!whole) {
            Send(response,
                 tooLarge ? ApiAnswer{413, R"({"error":"a replay is at most 1 MiB"})"}
                          : ApiAnswer{408, R"({"error":"the replay did not arrive in time"})"});
            return;
        }
        Answering(response, [&] {
            return service.Submit(Submission{std::move(body), Header(request, "X-Vorblex-Name"),
                                             Header(request, "X-Vorblex-Claim"),
                                             RequestAddress(request, behindProxy)});
        });
    });
    server.Get(
        "/api/games", [&service](const httplib::Request& request, httplib::Response& response) {
            Answering(response, [&] {
                return Paged(request,
                             [&](int limit, int offset) { return service.Ranking(limit, offset); });
            });
        });
    // For a load balancer: the database and the verifiers, never cached.
    server.Get("/api/health", [&service](const httplib::Request&, httplib::Response& response) {
        Answering(response, [&] { return service.Health(); });
    });
    // The day's challenge: "today" or a day as YYYY-MM-DD, checked by the service.
    server.Get(R"(/api/days/([^/]+))",
               [&service](const httplib::Request& request, httplib::Response& response) {
                   Answering(response, [&] { return service.Day(request.matches[1]); });
               });
    server.Get(R"(/api/days/([^/]+)/games)",
               [&service](const httplib::Request& request, httplib::Response& response) {
                   const std::string day = request.matches[1];
                   Answering(response, [&] {
                       return Paged(request, [&](int limit, int offset) {
                           return service.DayRanking(day, limit, offset);
                       });
                   });
               });
    server.Get(R"(/api/games/(\d{1,18}))",
               [&service](const httplib::Request& request, httplib::Response& response) {
                   Answering(response, [&] { return service.Game(*Number(request.matches[1])); });
               });
    server.Get(R"(/api/games/(\d{1,18})/replay)", [&service](const httplib::Request& request,
                                                             httplib::Response& response) {
        Answering(response, [&] { return service.ReplayFile(*Number(request.matches[1])); });
    });
    // Any other address of the API is answered in JSON too, not by the board's page folder.
    server.Get(R"(/api/.*)", [](const httplib::Request&, httplib::Response& response) {
        Send(response, ApiAnswer{404, R"({"error":"no such address in the board's API"})"});
    });
}

void AddPageRoutes(BoardHttpServer& server, const RouteSettings& settings) {
    auto game = std::make_shared<PageFiles>(settings.gamePage);
    auto board = std::make_shared<PageFiles>(settings.boardPage);
    server.Get("/play", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect(GamePagePath);
    });
    server.Get(R"(/play/(.*))",
               [game](const httplib::Request& request, httplib::Response& response) {
                   ServeFiles(response, request, *game, request.matches[1], Folder::GamePage);
               });
    server.Get(R"(/(.*))", [board](const httplib::Request& request, httplib::Response& response) {
        ServeFiles(response, request, *board, request.matches[1], Folder::BoardPage);
    });
}

void AddHousekeeping(BoardHttpServer& server, bool behindProxy) {
    server.set_default_headers({{"X-Content-Type-Options", "nosniff"}});
    server.set_error_handler([](const httplib::Request& request, httplib::Response& response) {
        if (!response.body.empty()) return;
        const std::string what = StatusWords(response.status);
        if (request.path.rfind("/api/", 0) == 0) {
            response.set_content(R"({"error":")" + what + "\"}", "application/json");
        } else {
            response.set_content(what + "\n", "text/plain; charset=utf-8");
        }
    });
    server.set_logger(
        [behindProxy](const httplib::Request& request, const httplib::Response& response) {
            const auto took = std::chrono::steady_clock::now() - BoardHttpServer::RequestStart();
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(took).count();
            // A request the library refused before reading its address is logged under the
            // connection's.
            const std::string address = request.remote_addr.empty()
                                            ? BoardHttpServer::PeerAddress()
                                            : RequestAddress(request, behindProxy);
            std::cerr << RequestLogLine(LogTimeNow(), address.empty() ? "-" : address,
                                        request.method, request.path, response.status, ms) +
                             "\n";
        });
}

}  // namespace

void AddBoardRoutes(BoardHttpServer& server, BoardService& service, const RouteSettings& settings) {
    AddHousekeeping(server, settings.behindProxy);
    AddApiRoutes(server, service, settings.behindProxy);
    AddPageRoutes(server, settings);
}
