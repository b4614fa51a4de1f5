#include "files/log_categories.h"

// Info and debug messages are off until the rules turn them on.
Q_LOGGING_CATEGORY(lorqaFiles, "lorqa.files", QtWarningMsg)
Q_LOGGING_CATEGORY(lorqaPrinting, "lorqa.printing", QtWarningMsg)
Q_LOGGING_CATEGORY(lorqaHelp, "lorqa.help", QtWarningMsg)
// A copy that cannot be written is tried again at the next change; the user,
// busy typing, is not told, nor is stderr by default.
Q_LOGGING_CATEGORY(lorqaRecovery, "lorqa.recovery", QtCriticalMsg)
