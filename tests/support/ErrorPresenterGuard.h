// SPDX-License-Identifier: MIT
// Puts an error presenter in place for one scope and the tests' recording
// presenter back when the scope ends, however it ends.
#pragma once

#include "ErrorReport.h"
#include "PanelTestMain.h"

class ErrorPresenterGuard {
public:
    explicit ErrorPresenterGuard(ErrorReport::Presenter presenter)
    {
        ErrorReport::setPresenter(std::move(presenter));
    }
    ~ErrorPresenterGuard() { ErrorReport::setPresenter(recordingPresenter()); }
    ErrorPresenterGuard(const ErrorPresenterGuard &) = delete;
    ErrorPresenterGuard &operator=(const ErrorPresenterGuard &) = delete;
};
