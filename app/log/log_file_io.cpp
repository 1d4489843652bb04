// The log's file calls on a desktop: the system's own.
#include <unistd.h>

#include "log_append.h"

const LogFileIo kSystemLogFileIo{::write, ::fsync};
