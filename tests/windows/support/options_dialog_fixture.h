#pragma once

#include "files/ui/form_opcje.h"
#include "support/recording_platform.h"

#include <QTemporaryDir>

#include <memory>

// The Options dialog over an opcje.ini in a folder of the test's own, with
// the platform recording what it shows. A test class derives from it beside
// QObject: startDialog() in init(), stopDialog() in cleanup().
class OptionsDialogFixture
{
protected:
    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<RecordingPlatform> m_recorder;
    std::unique_ptr<TFormOpcje> m_dialog;

    // A new dialog over m_path; the file is read when the dialog is shown.
    void startDialog();
    void stopDialog();
    // Shown as the menu shows it.
    void open();
};
