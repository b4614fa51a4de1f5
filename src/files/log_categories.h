#pragma once

#include <QLoggingCategory>

// What the program decides without telling the user is said here, quietly:
// nothing shows unless QT_LOGGING_RULES turns a category on, for example
// QT_LOGGING_RULES="lorqa.*=true" lorqa
Q_DECLARE_LOGGING_CATEGORY(lorqaFiles)     // "lorqa.files": files read or written
Q_DECLARE_LOGGING_CATEGORY(lorqaPrinting)  // "lorqa.printing": the settings a page is printed with
Q_DECLARE_LOGGING_CATEGORY(lorqaHelp)      // "lorqa.help": help pages asked for
Q_DECLARE_LOGGING_CATEGORY(lorqaRecovery)  // "lorqa.recovery": the copies kept of unsaved work
