// The exit statuses of cescore.
#pragma once

constexpr int kStatusAllRead = 0;     // every mark (or log line) was read
constexpr int kStatusSomeUnread = 1;  // some could not be read; the rest were written
constexpr int kStatusUsage = 2;       // a usage error, or an input that cannot be read
