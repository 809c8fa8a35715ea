/*
 * Declares the sign-in and account calls, whose public methods answer with an ApiReply. The four
 * constructor arguments are kept as references and must outlive this object. The throttle and the
 * demo user counter are its own state, which the const calls refresh, me and site leave unchanged.
 */
#pragma once

#include "api_reply.h"
#include "api_request.h"
#include "catalog.h"
#include "catalog_json.h"
#include "login_throttle.h"
#include "membership.h"
#include "token_issuer.h"

// Sign-in, demo start, token refresh, the current user and the site information.
class AuthCalls
{
public:
    AuthCalls(const Catalog &catalog, const CatalogJson &json, const Membership &membership,
        const TokenIssuer &tokens);

    ApiReply login(const ApiRequest &request);
    ApiReply demo(const ApiRequest &request);
    ApiReply refresh(const ApiRequest &request) const;
    ApiReply me(const ApiRequest &request) const;
    ApiReply site(const QString &siteCode) const;

private:
    const CatalogSite &_site(const QString &siteCode) const;
    ApiReply _tokenResponse(const Caller &caller) const;
    QJsonObject _account(const Caller &caller) const;

    const Catalog &_catalog;
    const CatalogJson &_json;
    const Membership &_membership;
    const TokenIssuer &_tokens;
    LoginThrottle _throttle;
    qint64 _nextDemoUserId = 800001;
};
