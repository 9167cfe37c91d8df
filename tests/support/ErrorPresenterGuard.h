// SPDX-License-Identifier: MIT
// Puts an error presenter in place for one scope and the tests' recording
// presenter back when the scope ends, however it ends.
#pragma once

#include "PanelApplication.h"
#include "PanelTestMain.h"

class ErrorPresenterGuard {
public:
    explicit ErrorPresenterGuard(PanelApplication::ErrorPresenter presenter)
    {
        PanelApplication::setErrorPresenter(std::move(presenter));
    }
    ~ErrorPresenterGuard() { PanelApplication::setErrorPresenter(recordingPresenter()); }
    ErrorPresenterGuard(const ErrorPresenterGuard &) = delete;
    ErrorPresenterGuard &operator=(const ErrorPresenterGuard &) = delete;
};
