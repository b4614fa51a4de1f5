#include "files/log_categories.h"

// Info and debug messages are off until the rules turn them on.
Q_LOGGING_CATEGORY(lorqaFiles, "lorqa.files", QtWarningMsg)
Q_LOGGING_CATEGORY(lorqaPrinting, "lorqa.printing", QtWarningMsg)
Q_LOGGING_CATEGORY(lorqaHelp, "lorqa.help", QtWarningMsg)
