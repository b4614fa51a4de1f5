/*
 * Gives each test a fresh Options dialog over a file in the fixture's temporary folder, with the
 * recording platform installed first.
 */
#include "support/options_dialog_fixture.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

void OptionsDialogFixture::startDialog()
{
    m_path = m_dir.filePath(u"opcje.ini"_s);
    m_recorder = std::make_unique<RecordingPlatform>();
    m_dialog = std::make_unique<TFormOpcje>();
    m_dialog->setSettingsPath(m_path);
}

void OptionsDialogFixture::stopDialog()
{
    // Torn down in reverse order, so the dialog is gone before the platform.
    m_dialog.reset();
    m_recorder.reset();
}

void OptionsDialogFixture::open()
{
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
}
