#include "windows/command.h"

#include "windows/entry_guard.h"
#include "windows/platform.h"
#include "declaration/errors.h"

#include <exception>

bool runCommand(QWidget *parent, const std::function<void()> &command, AmountBeingTyped typed)
{
    try {
        // A command may read the declaration while an amount with grosze is
        // still being typed: it reads whole złoty.
        if (typed == AmountBeingTyped::Settle)
            settleAmountBeingTyped(parent);
        command();
        return true;
    } catch (const LorqaError &e) {
        platform().showError(parent, e.message());
    } catch (const std::exception &e) {
        // A fault of the program rather than of the input: still no crash.
        platform().showError(parent, QString::fromLocal8Bit(e.what()));
    }
    return false;
}
