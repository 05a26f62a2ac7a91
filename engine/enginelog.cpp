#include "enginelog.h"

#include "platform.h"

#include <obs.h>
#include <util/base.h>
#include <util/lexer.h>
#include <util/platform.h>

#include <sys/time.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>
#include <strings.h>

namespace {
// Repetition state: a message counts as a repeat when it has the same format
// pointer as the last new one and nearly the same byte sum (the values
// differ only a little), so a flood of one message costs no file writes.
std::mutex log_mutex;
const char *last_msg_ptr = nullptr;
int last_char_sum = 0;
int rep_count = 0;

// Lines from several threads are written whole, one message at a time.
std::mutex write_mutex;
FILE *current_file = nullptr; // guarded by write_mutex

int sum_chars(const char *str)
{
    int val = 0;
    for (; *str != 0; str++)
        val += static_cast<signed char>(*str);
    return val;
}

// True when the message is to be dropped. Writes the "repeated" summary of
// a long run before the first different message.
bool too_many_repeated_entries(FILE *out, const char *msg, const char *output)
{
    std::lock_guard<std::mutex> lock(log_mutex);
    const int sum = sum_chars(output);
    if (last_msg_ptr == msg) {
        const int diff = std::abs(last_char_sum - sum);
        if (diff < 765) {
            if (rep_count++ >= 30)
                return true;
            return false;
        }
    }
    if (rep_count > 30 && out) {
        std::lock_guard<std::mutex> wlock(write_mutex);
        if (out != current_file)
            return false;
        fprintf(out, "%s: Last log entry repeated for %d more lines\n", CurrentTimeString().c_str(),
                rep_count - 30);
        fflush(out);
    }
    last_msg_ptr = msg;
    last_char_sum = sum;
    rep_count = 0;
    return false;
}
bool isStreamScheme(const char *from, const char *to)
{
    static const char *const schemes[] = {"rtmp", "rtmps", "rtmpt", "rtmpe", "rtmpte", "srt", "rist"};
    const size_t length = static_cast<size_t>(to - from);
    for (const char *scheme : schemes) {
        if (strlen(scheme) == length && strncasecmp(from, scheme, length) == 0)
            return true;
    }
    return false;
}

bool endsAddress(char c)
{
    return c == 0 || isspace(static_cast<unsigned char>(c)) || c == '"' || c == '\'' || c == '<' || c == '>';
}

} // namespace

std::string WithoutStreamPaths(const char *text)
{
    std::string out;
    const char *copied = text;
    for (const char *mark = strstr(text, "://"); mark; mark = strstr(mark + 3, "://")) {
        const char *scheme = mark;
        while (scheme > copied && isalpha(static_cast<unsigned char>(scheme[-1])))
            --scheme;
        if (!isStreamScheme(scheme, mark))
            continue;
        const char *host = mark + 3;
        const char *authorityEnd = host;
        while (!endsAddress(*authorityEnd) && *authorityEnd != '/' && *authorityEnd != '?' && *authorityEnd != '#')
            ++authorityEnd;
        // A user and password before the host stay out as well.
        for (const char *c = host; c < authorityEnd; ++c)
            if (*c == '@')
                host = c + 1;
        const char *end = authorityEnd;
        while (!endsAddress(*end))
            ++end;
        out.append(copied, static_cast<size_t>(scheme - copied));
        out.append(scheme, static_cast<size_t>(mark + 3 - scheme));
        out.append(host, static_cast<size_t>(authorityEnd - host));
        copied = end;
        mark = end - 3; // the search goes on after this address

    }
    out.append(copied);
    // librtmp names a refused server by its address without the scheme:
    // "<host>:<port>/<path> is offline. Try a different server".
    static const char offline[] = " is offline. ";
    const size_t at = out.find(offline);
    if (at != std::string::npos) {
        size_t start = at;
        while (start > 0 && !isspace(static_cast<unsigned char>(out[start - 1])))
            --start;
        const size_t slash = out.find('/', start);
        if (slash != std::string::npos && slash < at)
            out.erase(slash, at - slash);
    }
    return out;
}

std::string CurrentTimeString()
{
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    struct tm tstruct;
    localtime_r(&tv.tv_sec, &tstruct);
    char buf[80];
    size_t len = strftime(buf, sizeof(buf), "%X", &tstruct);
    if (len > 0 && sizeof(buf) - len > 5)
        snprintf(buf + len, sizeof(buf) - len, ".%03u", static_cast<unsigned>(tv.tv_usec / 1000));
    return buf;
}

std::string CurrentDateTimeString()
{
    time_t now = time(nullptr);
    struct tm tstruct;
    localtime_r(&now, &tstruct);
    char buf[80];
    strftime(buf, sizeof(buf), "%Y-%m-%d, %X", &tstruct);
    return buf;
}

std::string GenerateTimeDateFilename(const char *extension, bool noSpace)
{
    time_t now = time(nullptr);
    struct tm cur;
    localtime_r(&now, &cur);
    char file[256];
    snprintf(file, sizeof(file), "%d-%02d-%02d%c%02d-%02d-%02d.%s", cur.tm_year + 1900, cur.tm_mon + 1,
             cur.tm_mday, noSpace ? '_' : ' ', cur.tm_hour, cur.tm_min, cur.tm_sec, extension);
    return file;
}

namespace {
std::mutex watchMutex;
std::string watchedPrefix;
std::function<void()> watchSeen;
// Every line of every thread passes here: without a watch, no lock.
std::atomic<bool> watching{false};

// The callback runs under the lock, so a watch that is replaced is never
// still running afterwards (its owner may be gone); it must not log.
void checkWatch(const char *line)
{
    if (!watching.load(std::memory_order_acquire))
        return;
    std::lock_guard<std::mutex> lock(watchMutex);
    if (!watchSeen || strncmp(line, watchedPrefix.c_str(), watchedPrefix.size()) != 0)
        return;
    std::function<void()> seen = std::move(watchSeen);
    watchSeen = nullptr;
    watching.store(false, std::memory_order_release);
    seen();
}
} // namespace

void WatchLogFor(const std::string &prefix, std::function<void()> seen)
{
    std::lock_guard<std::mutex> lock(watchMutex);
    watchedPrefix = prefix;
    watchSeen = std::move(seen);
    watching.store(bool(watchSeen), std::memory_order_release);
}

void do_log(int level, const char *msg, va_list args, void *param)
{
    FILE *out = static_cast<FILE *>(param);
    char str[4096];
    va_list copy;
    va_copy(copy, args);
    vsnprintf(str, 4095, msg, copy);
    va_end(copy);
    checkWatch(str);

    if (too_many_repeated_entries(out, msg, str))
        return;
    if (level > LOG_DEBUG || !out)
        return;

    const std::string timeText = CurrentTimeString();
    const std::string shown = WithoutStreamPaths(str);
    std::lock_guard<std::mutex> lock(write_mutex);
    if (out != current_file)
        return;
    const char *start = shown.c_str();
    for (;;) {
        const char *nl = strchr(start, '\n');
        size_t len = nl ? static_cast<size_t>(nl - start) : strlen(start);
        if (nl && len > 0 && start[len - 1] == '\r')
            len--;
        fprintf(out, "%s: %.*s\n", timeText.c_str(), static_cast<int>(len), start);
        if (!nl)
            break;
        start = nl + 1;
    }
    fflush(out);
}

void SetCurrentLogFile(FILE *file)
{
    std::lock_guard<std::mutex> lock(write_mutex);
    current_file = file;
}

void CloseLogFile(FILE *file)
{
    if (!file)
        return;
    std::lock_guard<std::mutex> lock(write_mutex);
    if (current_file == file)
        current_file = nullptr;
    fflush(file);
    fclose(file);
}

uint64_t convert_log_name(const char *name)
{
    struct lexer lex;
    struct strref token;
    struct base_token bt;
    std::string timestring;

    lexer_init(&lex);
    lexer_start(&lex, name);
    bool ok = true;
    // year - month - day hour - minute - second
    const bool digits[] = {true, false, true, false, true, true, false, true, false, true};
    for (bool wantDigits : digits) {
        if (!lexer_getbasetoken(&lex, &bt, IGNORE_WHITESPACE)) {
            ok = false;
            break;
        }
        token = bt.text;
        if (wantDigits) {
            if (bt.type != BASETOKEN_DIGIT) {
                ok = false;
                break;
            }
            timestring.append(token.array, token.len);
        } else if (strref_cmp(&token, "-") != 0) {
            ok = false;
            break;
        }
    }
    lexer_free(&lex);
    if (!ok || timestring.empty())
        return 0;
    errno = 0;
    char *end = nullptr;
    const unsigned long long value = strtoull(timestring.c_str(), &end, 10);
    if (errno == ERANGE || value == ULLONG_MAX)
        return 0;
    return value;
}

void delete_oldest_file(const char *location)
{
    char path[512];
    const std::string prefix = GetPrefix(location);
    if (GetConfigPath(path, sizeof(path), prefix.c_str()) <= 0)
        return;
    os_dir_t *dir = os_opendir(path);
    if (!dir)
        return;

    std::string oldest;
    uint64_t oldestTs = UINT64_MAX;
    unsigned count = 0;
    struct os_dirent *entry;
    while ((entry = os_readdir(dir)) != nullptr) {
        if (entry->directory || *entry->d_name == '.')
            continue;
        const uint64_t ts = convert_log_name(entry->d_name);
        if (ts) {
            if (ts < oldestTs) {
                oldest = entry->d_name;
                oldestTs = ts;
            }
            count++;
        }
    }
    os_closedir(dir);

    if (count > 30 && !oldest.empty()) {
        const std::string file = std::string(path) + "/" + oldest;
        os_unlink(file.c_str());
    }
}
