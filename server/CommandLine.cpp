/*
 * Turns the program's arguments into a ServiceConfig, a help flag or an error text. parse() starts
 * from the default data folder and applies the options from left to right, with helpers that check
 * numbers and the listen address. The helpers report bad input by throwing std::invalid_argument,
 * which parse() turns into Parsed::error. The hash cost is judged last, once its two halves are
 * known.
 */
#include "server/CommandLine.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include "server/CorsPolicy.h"

namespace tessera::cloud {

namespace {

// Accepts text only if the whole of it is one number above zero. "12x" stops after 2 of 3
// characters and is refused, as are "0" and "-5".
std::int64_t positive(const std::string& option, const std::string& text) {
    std::size_t used = 0;
    long long value = 0;
    try {
        value = std::stoll(text, &used);
    } catch (const std::exception&) {
        // stoll throws when there are no digits or the number does not fit. Both end in the
        // refusal below: value is still 0, which also covers empty text, where used equals the
        // size. An out_of_range let through here would get past parse(), which catches only
        // invalid_argument.
        used = 0;
    }
    if (used != text.size() || value <= 0)
        throw std::invalid_argument(option + " needs a positive whole number, not '" + text + "'");
    return value;
}

void setListen(ServiceConfig& config, const std::string& text) {
    // The last colon separates the port, so an IPv6 host may contain colons: "[::1]:8787" gives
    // "[::1]" and "8787", and the brackets are then stripped to leave "::1". A colon in first
    // place means the host is empty.
    auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0)
        throw std::invalid_argument("--listen needs HOST:PORT, not '" + text + "'");
    std::string host = text.substr(0, colon);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    // Port 0 is refused here as not positive, so the system cannot be asked to pick a port from
    // the command line.
    auto port = positive("--listen", text.substr(colon + 1));
    if (port > 65535)
        throw std::invalid_argument("--listen: port " + std::to_string(port) + " is above 65535");
    // The config is written only after both halves have passed, so a bad port leaves the former
    // address in place.
    config.listenHost = host;
    config.listenPort = static_cast<int>(port);
}

}  // namespace

// A variable that is set but empty counts as unset. With HOME=/home/me and no XDG_DATA_HOME the
// result is /home/me/.local/share/tessera-cloud; with neither, it is a folder relative to the
// working directory.
std::filesystem::path CommandLine::defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "tessera-cloud";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "tessera-cloud";
    return "tessera-cloud-data";
}

// Bad options do not throw out of here. Check error before using config, since options read before
// the bad one have already been applied.
CommandLine::Parsed CommandLine::parse(const std::vector<std::string>& args) {
    Parsed parsed;
    parsed.config.dataDir = defaultDataDir();
    auto& c = parsed.config;
    try {
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string& option = args[i];
            // Help takes no value, so it must be handled before the next argument is consumed.
            // Parsing goes on afterwards, so help and error can both be set.
            if (option == "--help" || option == "-h") {
                parsed.help = true;
                continue;
            }
            // Every option from here on needs a value. An unknown option in last place also ends
            // up here, hence the double wording.
            if (i + 1 >= args.size())
                throw std::invalid_argument("unknown option or missing value: " + option);
            // The next argument is taken as it stands, even if it looks like an option: "--data
            // --help" names a folder called "--help". Given twice, a single-valued option keeps
            // the last value, while --trusted-proxy and --allow-origin add to their lists.
            const std::string& value = args[++i];
            if (option == "--data")
                c.dataDir = value;
            else if (option == "--database")
                c.database = value;
            else if (option == "--listen")
                setListen(c, value);
            else if (option == "--trusted-proxy")
                c.trustedProxies.push_back(value);
            else if (option == "--web") {
                // Checked at once, so a mistyped folder is reported at start-up and not by failing
                // page requests later.
                if (!std::filesystem::is_directory(value))
                    throw std::invalid_argument("--web needs the folder of the built page; " + value +
                                                " is not a folder");
                c.webDir = value;
            } else if (option == "--allow-origin") {
                if (!CorsPolicy::validOrigin(value))
                    throw std::invalid_argument("--allow-origin needs scheme://host[:port], not '" + value +
                                                "'");
                c.allowedOrigins.push_back(value);
            } else if (option == "--threads")
                c.threads = static_cast<std::size_t>(positive(option, value));
            else if (option == "--max-connections")
                c.databaseLimits.maxConnections = static_cast<std::size_t>(positive(option, value));
            else if (option == "--database-timeout-ms")
                c.databaseLimits.timeout = std::chrono::milliseconds(positive(option, value));
            else if (option == "--connection-limit")
                c.http.maxConnections = static_cast<std::size_t>(positive(option, value));
            else if (option == "--address-connections")
                c.http.maxConnectionsPerAddress = static_cast<std::size_t>(positive(option, value));
            else if (option == "--address-attempts")
                c.addressAttempts.limit = positive(option, value);
            else if (option == "--account-failures")
                c.accountFailures.limit = positive(option, value);
            else if (option == "--record-writes")
                c.recordWrites.limit = positive(option, value);
            else if (option == "--hash-memory-kib")
                c.hashCost.memoryKiB = static_cast<std::size_t>(positive(option, value));
            else if (option == "--hash-passes")
                c.hashCost.passes = static_cast<std::uint64_t>(positive(option, value));
            else
                throw std::invalid_argument("unknown option: " + option);
        }
        // Waits until all options are read, because memory and passes count only as a pair.
        // "--hash-memory-kib 12288 --hash-passes 3" is accepted, yet after its first option alone
        // the cost would be 12288 KiB with the default 2 passes, below the 19456 needed.
        if (!c.hashCost.meetsMinimum())
            throw std::invalid_argument(
                "argon2id cost below OWASP's minimum is refused: at least 47104 KiB with 1 pass, "
                "19456 KiB with 2, 12288 with 3, 9216 with 4 or 7168 with 5");
    } catch (const std::invalid_argument& e) {
        parsed.error = e.what();
    }
    return parsed;
}

// The defaults and limits quoted here are plain text, not read from ServiceConfig, so a changed
// default or a new option must be entered by hand. The raw string is printed exactly as laid out,
// line breaks included.
std::string CommandLine::usage() {
    return R"(usage: tessera-cloud [options]

Accounts (e-mail and password) and one JSON player record per account, over HTTP.

  --data DIR              where the SQLite database lives
                          (default: $XDG_DATA_HOME/tessera-cloud or ~/.local/share/tessera-cloud)
  --database URL          postgresql://user@host:port/db to use PostgreSQL,
                          sqlite:PATH for a SQLite file elsewhere (default: SQLite in --data)
  --listen HOST:PORT      address to serve on (default 127.0.0.1:8787)
  --trusted-proxy ADDR    a proxy whose X-Forwarded-For is believed; repeat for several
  --web DIR               also serve the built browser game from DIR at /
  --allow-origin ORIGIN   answer CORS on the API for a page from ORIGIN
                          (scheme://host[:port]); repeat for several; none by default
  --threads N             event loops serving connections, one thread each, and as many
                          workers for sign-up and sign-in (default 64)
  --max-connections N     database connections this node opens at most (default 20); a
                          request waits for a free one
  --database-timeout-ms N connecting, waiting for a connection and each statement
                          (default 3000); past it the request answers 503
  --connection-limit N    client connections open at once (default 10000)
  --address-connections N client connections open at once from one address (default 256)
  --address-attempts N    sign-ins and sign-ups per client address per minute (default 20)
  --account-failures N    failed sign-ins per e-mail per minute before 429 (default 5)
  --record-writes N       record writes per account per minute (default 120)
  --hash-memory-kib N     argon2id memory in KiB (default 19456)
  --hash-passes N         argon2id passes (default 2); memory and passes together at least
                          one of OWASP's equal settings: 47104/1, 19456/2, 12288/3, 9216/4,
                          7168/5. Stored hashes of a lower cost are redone at sign-in
  --help                  this text

A client has 5 s from its first byte to finish its headers (16 KiB at most, else 431) and
15 s to finish its body; an idle connection is closed after 60 s.
Logs one line per request to standard error. Stops on SIGINT or SIGTERM within 5 s,
answering the requests in hand.
)";
}

}  // namespace tessera::cloud
