/*
 * Answers the sign-in, demo, refresh, account and site calls. Sign-in and demo build a caller from
 * the request body, while refresh and me take it from the token and then check its standing.
 * Login, demo and refresh all end in the same token response, which is the account description of
 * me with a token added. Refusals leave as ApiError exceptions.
 */
#include "auth_calls.h"

#include "api_error.h"
#include "request_body.h"

#include <QJsonArray>

AuthCalls::AuthCalls(const Catalog &catalog, const CatalogJson &json, const Membership &membership,
    const TokenIssuer &tokens)
    : _catalog(catalog)
    , _json(json)
    , _membership(membership)
    , _tokens(tokens)
{
}

ApiReply AuthCalls::login(const ApiRequest &request)
{
    const RequestBody body(request.body);
    const QString email = body.text("email");
    const QString password = body.text("password");
    const CatalogSite &site = _site(body.text("siteCode"));
    // Checked before the password, so a blocked address is refused even with the right one. An
    // unknown site has already been refused by then.
    if (_throttle.blocked(email))
        throw ApiError(
            429, "too_many_attempts", "Te veel pogingen. Probeer het over een minuut opnieuw.");
    try {
        const Account &account = _membership.signIn(email, password, site);
        return _tokenResponse({ account.userId, false, site.siteCode, {} });
    } catch (const ApiError &error) {
        // Only wrong credentials count towards the block; other refusals pass through uncounted.
        if (error.code() == "invalid_credentials")
            _throttle.recordFailure(email);
        throw;
    }
}

ApiReply AuthCalls::demo(const ApiRequest &request)
{
    const CatalogSite &site = _site(RequestBody(request.body).text("siteCode"));
    // Each demo gets the next id, so two demos in a row do not share one.
    return _tokenResponse({ _nextDemoUserId++, true, site.siteCode, {} });
}

ApiReply AuthCalls::refresh(const ApiRequest &request) const
{
    const Caller caller = _tokens.verify(request.authorization);
    // Its result is not used, so a refusal can only come as an exception, before a new token is
    // issued.
    _membership.checkStanding(caller);
    return _tokenResponse(caller);
}

ApiReply AuthCalls::me(const ApiRequest &request) const
{
    const Caller caller = _tokens.verify(request.authorization);
    _membership.checkStanding(caller);
    return ApiReply::json(_account(caller));
}

ApiReply AuthCalls::site(const QString &siteCode) const
{
    return ApiReply::json(_json.site(_site(siteCode)));
}

const CatalogSite &AuthCalls::_site(const QString &siteCode) const
{
    const CatalogSite *site = _catalog.site(siteCode);
    // Throwing here lets the callers use the reference without a null check.
    if (!site)
        throw ApiError(404, "unknown_site", "Deze app hoort bij een onbekende site.");
    return *site;
}

ApiReply AuthCalls::_tokenResponse(const Caller &caller) const
{
    const TokenIssuer::Issued issued = _tokens.issue(caller.userId, caller.demo, caller.siteCode);
    QJsonObject response = _account(caller);
    response.insert("accessToken", issued.token);
    response.insert("expiresAt", issued.expiresAt.toString(Qt::ISODate));
    return ApiReply::json(response);
}

QJsonObject AuthCalls::_account(const Caller &caller) const
{
    QJsonArray products;
    for (const Grant &grant : _membership.grants(caller))
        products.append(_json.product(*grant.product, grant.validUntil));
    return { { "isDemo", caller.demo }, { "user", _membership.user(caller) },
        { "products", products } };
}
