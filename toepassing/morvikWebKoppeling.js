// The window's own script, in every frame (embedded in the program by the
// build). It runs in a script world of its own: it shares the document with
// the page and nothing else, so no script of the page reaches its functions,
// its state or the built-ins it calls, nor the message handler it asks the
// window through, which exists in this world only.
//
// The engine's own download by a link's attribute is off (a name with a
// folder, the link's or the server's, makes the network library it hands
// it to free memory it does not own, and ends the page's or the network
// process), so this script gives the attribute its meaning back. It never
// changes what the page's handlers see: once they had the click (it listens
// on the window, after them) and left it alone, a link with a download name,
// to the page's own server, a blob of the page or a data address, is asked
// of the window under its address and name as the handlers left them, and
// its ordinary load is cancelled. A click the page cancels asks for nothing.
// Whether the user asked is the engine's word: a click from the user's own
// input, or a page's script acting on the user's activation. A link outside
// this script's sight (outside the document, in a closed shadow tree) is
// brought to it by the page's helper script (morvikWebKoppelingPagina.js),
// as a copy; nothing of the page is believed but what this world checks.
(function () {
    'use strict';
    var bode = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.morvikDownload;
    if (!bode)
        return;
    var oorsprong = self.origin;
    var behandeld = new WeakSet(), gevolgd = new WeakSet();
    function kaal(naam) {
        return String(naam).replace(/^[\s\S]*[\/\\]/, '');
    }
    function isLink(k) {
        return !!k && k.nodeType === 1 && (k.localName === 'a' || k.localName === 'area');
    }
    // A name with folders that reaches the document is made plain at once:
    // the engine reads the name of a link under the pointer, and dies of a
    // folder in it.
    function schoon(a) {
        var naam = a.getAttribute('download');
        if (naam !== null && /[\/\\]/.test(naam))
            a.setAttribute('download', kaal(naam));
    }
    // Whether this frame may download: a sandbox without downloads on it or
    // on a frame above it keeps it from them, as the engine would. A frame
    // whose frames above belong to another site cannot be looked at.
    function magDownloaden() {
        try {
            for (var w = window; w !== w.parent; w = w.parent) {
                var kader = w.frameElement;
                if (!kader)
                    return false;
                var zandbak = kader.getAttribute('sandbox');
                if (zandbak !== null && !/(^|\s)allow-downloads(\s|$)/i.test(zandbak))
                    return false;
            }
        } catch (e) {
            return false;
        }
        return true;
    }
    // The user's activation, as the engine keeps it for the page.
    function geactiveerd() {
        return !!(navigator.userActivation && navigator.userActivation.isActive);
    }
    // Whether the user asked, the address and the name.
    function vraag(adres, naam, gevraagd) {
        bode.postMessage((gevraagd ? '1' : '0') + '\n' + adres + '\n' + naam);
    }
    // Takes the link's download, as its href and name are now; false: the
    // link is left to the engine as an ordinary link. What the user did not
    // ask for is refused by the window in words.
    function neem(a, e, gevraagd, kanWeigeren) {
        var naam = a.getAttribute('download');
        if (naam === null)
            return false;
        var adres;
        try {
            adres = new URL(a.getAttribute('href') || '', a.baseURI);
        } catch (x) {
            return false;
        }
        // A page of no one's origin (a sandboxed frame) downloads nothing
        // through the window: its sandbox may not allow downloads.
        if (oorsprong === 'null' || (adres.protocol !== 'data:' && adres.origin !== oorsprong) || !magDownloaden())
            return false;
        e.preventDefault();
        var href = adres.href;
        // A click a script made that cannot be cancelled: the engine loads
        // the address too, as an ordinary link, and the window is told at
        // once, before that load, to leave it unshown.
        if (!kanWeigeren)
            bode.postMessage('-\n' + href);
        // A blob the page has just made reaches the engine's network process
        // on the page's own way there: the window's request for it goes
        // after it has.
        if (href.slice(0, 5) !== 'blob:' || !window.fetch) {
            vraag(href, kaal(naam), gevraagd);
            return true;
        }
        var verder = function () {
            vraag(href, kaal(naam), gevraagd);
        };
        fetch(href).then(function (antwoord) {
            if (antwoord.body)
                antwoord.body.cancel();
            verder();
        }, verder);
        return true;
    }
    // The click as the page's handlers left it.
    function bijKlik(e) {
        if (e.defaultPrevented || behandeld.has(e))
            return;
        behandeld.add(e);
        var knopen = e.composedPath();
        for (var i = 0; i < knopen.length; ++i)
            if (isLink(knopen[i]) && knopen[i].hasAttribute('href')) {
                neem(knopen[i], e, e.isTrusted || geactiveerd(), e.cancelable);
                return;
            }
    }
    window.addEventListener('click', bijKlik);
    window.addEventListener('auxclick', bijKlik);
    // A link the helper script brings (a copy, outside the document): taken
    // when this cancels the event. Its detail is 1 when the click it comes
    // from cannot be cancelled.
    document.addEventListener('morvik-link', function (e) {
        var a = e.relatedTarget;
        if (isLink(a) && !a.isConnected && a.hasAttribute('href'))
            neem(a, e, geactiveerd(), e.detail !== 1);
    }, true);

    var waarnemer = new MutationObserver(function (lijst) {
        for (var i = 0; i < lijst.length; ++i) {
            var r = lijst[i];
            if (r.type === 'attributes') {
                if (isLink(r.target))
                    schoon(r.target);
                continue;
            }
            for (var j = 0; j < r.addedNodes.length; ++j)
                if (r.addedNodes[j].nodeType === 1)
                    doorzoek(r.addedNodes[j]);
        }
    });
    var volg = {childList: true, subtree: true, attributes: true, attributeFilter: ['download']};
    // Every link under the node, and the open shadow trees in it.
    function doorzoek(k) {
        if (isLink(k))
            schoon(k);
        volgWortel(k.shadowRoot);
        var binnen = k.querySelectorAll('*');
        for (var i = 0; i < binnen.length; ++i) {
            if (isLink(binnen[i]))
                schoon(binnen[i]);
            volgWortel(binnen[i].shadowRoot);
        }
    }
    function volgWortel(wortel) {
        if (!wortel || gevolgd.has(wortel))
            return;
        gevolgd.add(wortel);
        waarnemer.observe(wortel, volg);
        var binnen = wortel.querySelectorAll('*');
        for (var i = 0; i < binnen.length; ++i) {
            if (isLink(binnen[i]))
                schoon(binnen[i]);
            volgWortel(binnen[i].shadowRoot);
        }
    }
    waarnemer.observe(document, volg);
    // An open tree the page's HTML made is found under the pointer and once
    // the page is read, before the pointer reaches a link in it.
    window.addEventListener('mouseover', function (e) {
        var knopen = e.composedPath();
        for (var i = 0; i < knopen.length; ++i)
            if (knopen[i].nodeType === 1)
                volgWortel(knopen[i].shadowRoot);
    }, true);
    document.addEventListener('DOMContentLoaded', function () {
        if (document.documentElement)
            doorzoek(document.documentElement);
    }, true);
})();
