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
// changes what the page's handlers see of a click: it sees every click first,
// on its way down to the link (where no handler of the page can stop it, and
// whether it bubbles or not), and decides once the click is over: a link
// with a download name, to the page's own server, a blob of the page or a
// data address, is asked of the window under its address and name as the
// page's handlers left them, unless they cancelled the click. Meanwhile the
// window holds the engine's own load of a link, and lets it go once told
// what became of the click; that load of a link the window downloads never
// begins.
// Whether the user asked is decided from the click itself, when it comes: a
// click from the user's own input, a page's script clicking while the user's
// input is handled or in a timer its handlers set, or a page's script acting
// on the user's activation as the engine keeps it at that moment.
// A link outside this script's sight (outside the document, in a closed
// shadow tree) is brought to it by the page's helper script
// (morvikWebKoppelingPagina.js), as a copy; nothing of the page is believed
// but what this world checks.
(function () {
    'use strict';
    var bode = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.morvikDownload;
    if (!bode)
        return;
    var oorsprong = self.origin, later = window.setTimeout;
    var gevolgd = new WeakSet();
    // The clicks of this frame the window waits for, by their number: this
    // frame's own mark, so that no other frame's numbers meet them.
    var kenmerk = Math.random().toString(36).slice(2) + '.', teller = 0, lopend = Object.create(null);
    // The user's input being handled now (its events, while they are
    // dispatched), and the click being ended now.
    var invoer = [], einde = null;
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
    // Whether the user asks now: the user's own input is being handled, or
    // the engine keeps the user's activation for the page.
    function gebruikerVraagt() {
        return !!(daadNu() || (navigator.userActivation && navigator.userActivation.isActive));
    }
    // The user's act the page's script runs for now: the user's input being
    // handled, or a timer (of up to a second, as far as the engine itself
    // carries a click) that its handlers set, or a timer such a timer set.
    // The page's helper tells of them, so a page may make its own up: none
    // counts past a minute after the act, nor more than 64 of one act.
    var daden = new WeakMap(), uitstellen = Object.create(null), bezig = null;
    function daadNu() {
        for (var i = invoer.length - 1; i >= 0; --i)
            if (invoer[i].eventPhase !== 0) {
                if (!daden.has(invoer[i]))
                    daden.set(invoer[i], {tijd: Date.now(), timers: 0});
                return daden.get(invoer[i]);
            }
        return bezig && Date.now() - bezig.tijd <= 60000 ? bezig : null;
    }
    document.addEventListener('morvik-uitstel', function (e) {
        var daad = daadNu();
        if (typeof e.detail !== 'string' || !daad || daad.timers >= 64)
            return;
        for (var nummer in uitstellen)
            if (Date.now() - uitstellen[nummer].tijd > 60000)
                delete uitstellen[nummer];
        ++daad.timers;
        uitstellen[e.detail] = daad;
        e.preventDefault();
    }, true);
    document.addEventListener('morvik-uitstel-begin', function (e) {
        var daad = typeof e.detail === 'string' ? uitstellen[e.detail] : undefined;
        if (!daad)
            return;
        delete uitstellen[e.detail];
        bezig = daad;
    }, true);
    document.addEventListener('morvik-uitstel-eind', function () {
        bezig = null;
    }, true);
    ['mousedown', 'mouseup', 'click', 'auxclick', 'dblclick', 'pointerdown', 'pointerup', 'keydown', 'keyup',
     'touchend'].forEach(function (soort) {
        window.addEventListener(soort, function (e) {
            if (!e.isTrusted)
                return;
            invoer = invoer.filter(function (i) {
                return i.eventPhase !== 0;
            });
            invoer.push(e);
        }, true);
    });
    // What the window is asked: whether the user asked (1), or not: the
    // top frame's page on its own (2), a frame's (0); the address and the
    // link's name.
    function vraag(adres, naam, gevraagd) {
        bode.postMessage((gevraagd ? '1' : window.top === window ? '2' : '0') + '\n' + adres + '\n' + naam);
    }
    // Takes the link's download, as its href and name are now; false: the
    // link is left to the engine as an ordinary link. What the user did not
    // ask for is refused by the window in words.
    function neem(a, gevraagd) {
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
        var href = adres.href;
        // The engine's own load of the link never begins.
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
    // A click begins: the window holds the loads of links that begin before
    // it is over, and it is ended once its dispatch is (the next task).
    function begin(klik) {
        klik.nummer = kenmerk + ++teller;
        lopend[klik.nummer] = klik;
        bode.postMessage('k\n' + klik.nummer);
        later(function () {
            eind(klik);
        }, 0);
    }
    function eind(klik) {
        if (!lopend[klik.nummer])
            return;
        // Still dispatched (a task the page ran inside it): later.
        if (klik.e && klik.e.eventPhase !== 0) {
            later(function () {
                eind(klik);
            }, 0);
            return;
        }
        delete lopend[klik.nummer];
        var vorige = einde;
        einde = klik;
        try {
            if (klik.e) {
                // The links of closed trees the click passed, shown by the
                // page's helper as the handlers left them.
                document.dispatchEvent(new CustomEvent('morvik-na', {detail: klik.e.timeStamp}));
                if (klik.link && !klik.e.defaultPrevented)
                    neem(klik.link, klik.gevraagd);
            }
        } finally {
            einde = vorige;
            bode.postMessage('x\n' + klik.nummer);
        }
    }
    // Every click, before any handler of the page: the link it is for (the
    // nearest up its path, through open shadow trees) and whether the user
    // asked.
    function bijKlik(e) {
        var link = null, knopen = e.composedPath();
        for (var i = 0; i < knopen.length; ++i)
            if (isLink(knopen[i]) && knopen[i].hasAttribute('href')) {
                link = knopen[i];
                break;
            }
        begin({e: e, link: link, gevraagd: e.isTrusted || gebruikerVraagt()});
    }
    window.addEventListener('click', bijKlik, true);
    window.addEventListener('auxclick', bijKlik, true);
    // The page's helper is about to click a link this script cannot see.
    document.addEventListener('morvik-klik', function () {
        begin({});
    }, true);
    // A link the helper brings (a copy, outside the document), once its
    // click is over: taken when this cancels the event.
    document.addEventListener('morvik-link', function (e) {
        var a = e.relatedTarget;
        if (isLink(a) && !a.isConnected && a.hasAttribute('href') &&
            neem(a, einde ? einde.gevraagd : gebruikerVraagt()))
            e.preventDefault();
    }, true);
    // A page that goes ends its clicks: their tasks never come.
    window.addEventListener('pagehide', function () {
        for (var nummer in lopend)
            bode.postMessage('x\n' + nummer);
        lopend = Object.create(null);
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
