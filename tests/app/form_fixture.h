#pragma once

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/form1.h"

// A real TForm1 on the offscreen platform, with a temporary BaseDir and
// recorders in place of the message box and the desktop's opener.
class FormFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        form_ = std::make_unique<TForm1>(MakeSettings());
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    }

    Settings MakeSettings() {
        Settings settings;
        settings.CatalogueBaseUrl = "http://127.0.0.1:1/catalogo/";
        settings.FilesBaseUrl = "http://127.0.0.1:1/jogos/";
        settings.DonationUrl = "http://127.0.0.1:1/help/doacbr.htm";
        settings.BaseDir = BaseDir();
        settings.IsOnline = [] { return true; };
        settings.OpenWithDesktop = [this](const std::string& target) { opened_.push_back(target); };
        settings.ShowError = [this](const std::string& caption, const std::string& message) {
            errors_.emplace_back(caption, message);
        };
        return settings;
    }

    std::string BaseDir() const { return folder_.path().toStdString() + "/"; }

    TForm1& Form() { return *form_; }
    QWindow* Window() { return form_->windowHandle(); }

    // True when the application has been asked to end: a loop started now
    // returns at once with -1.
    static bool EndRequested() {
        QEventLoop probe;
        QTimer::singleShot(0, &probe, [&probe] { probe.exit(1); });
        return probe.exec() == -1;
    }

    QTemporaryDir folder_;
    std::unique_ptr<TForm1> form_;
    std::vector<std::string> opened_;
    std::vector<std::pair<std::string, std::string>> errors_;
};
