/*
 * InterfaceTexts is built first because it comes first among the bases, so english() already
 * answers when DataPaths is given it.
 */
#include "shell/Services.h"

ShellServices::ShellServices(QString langue, QString edition, QString localAppData)
    : InterfaceTexts(std::move(langue), std::move(edition)),
      DataPaths(VERSION_VYQ_ZWK, english(), std::move(localAppData)) {}
