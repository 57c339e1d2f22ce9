// What the browser gives every page before its own scripts, in every frame
// (embedded in the program by the build). The engine's own download by a
// link's attribute is off (a name with a folder, the link's or the
// server's, makes the network library it hands it to free memory it does
// not own, and ends the page's or the network process), so this script
// gives the attribute its meaning back: a link with one, to the page's own
// server, a blob of the page or a data address, does nothing itself, and
// once the page's own handlers had the click and left it alone, the window
// is asked to download the address under that name. A click the page
// cancels asks for nothing. The engine still reads the name of a link under
// the pointer, and dies of a folder in it there too: a name loses its
// folders as soon as the page gives it one, in the document, in every
// shadow tree this script can reach (open ones, and closed ones made by a
// script) and on links outside the document at their activation. A blob's
// address a page revokes at once is kept a while, as the load of it comes
// after the click. The window wraps this script in a function that gives
// it `sleutel`, the key each request is signed with: the page's own
// scripts can post to the same handler, and the window ignores what is
// not signed.
(function () {
    'use strict';
    var toepas = Reflect.apply, beschrijf = Object.getOwnPropertyDescriptor, definieer = Object.defineProperty;
    var geef = Element.prototype.getAttribute, zet = Element.prototype.setAttribute,
        zetNS = Element.prototype.setAttributeNS, heeft = Element.prototype.hasAttribute,
        weg = Element.prototype.removeAttribute, alle = Element.prototype.querySelectorAll,
        alleInFragment = DocumentFragment.prototype.querySelectorAll, schaduw = Element.prototype.attachShadow,
        schaduwVan = beschrijf(Element.prototype, 'shadowRoot').get;
    var klik = HTMLElement.prototype.click, verstuur = EventTarget.prototype.dispatchEvent,
        luister = EventTarget.prototype.addEventListener, laatLos = EventTarget.prototype.removeEventListener,
        pad = Event.prototype.composedPath;
    var later = window.setTimeout, Adres = URL, intrek = URL.revokeObjectURL, Waarnemer = MutationObserver,
        oorsprong = self.origin, nu = Date.now, Verzameling = WeakSet, heeftIn = WeakSet.prototype.has,
        voegToe = WeakSet.prototype.add;
    var haal = window.fetch, dan = Promise.prototype.then,
        stop = window.ReadableStream && ReadableStream.prototype.cancel;
    var waarneem = Waarnemer.prototype.observe;
    var bode = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.morvikDownload;
    var meld = bode && bode.postMessage;
    var LINKS = 'a[download],area[download]';
    var gevolgd = new Verzameling(), behandeld = new Verzameling(), bewaard = Object.create(null), bezig = 0;
    function kaal(naam) {
        return String(naam).replace(/^[\s\S]*[\/\\]/, '');
    }
    function isLink(k) {
        return !!k && k.nodeType === 1 && (k.localName === 'a' || k.localName === 'area');
    }
    function schoon(a) {
        var naam = toepas(geef, a, ['download']);
        if (naam !== null && /[\/\\]/.test(naam))
            toepas(zet, a, ['download', kaal(naam)]);
    }
    // The link whose activation a click on this node is: the nearest one
    // up the tree, through the shadow roots it lies in.
    function linkVan(knoop) {
        for (var k = knoop; k; k = k.nodeType === 11 ? k.host : k.parentNode)
            if (isLink(k) && toepas(heeft, k, ['href']))
                return k;
        return null;
    }
    // The frame element this window is shown in, read as the engine gives it.
    var kaderVan = (beschrijf(window, 'frameElement') || beschrijf(Window.prototype, 'frameElement') || {}).get;
    // Whether this frame may download: a sandbox without downloads on it or
    // on a frame above it keeps it from them, as the engine would. A frame
    // whose frames above belong to another site cannot be looked at.
    function magDownloaden() {
        try {
            for (var w = window; w !== w.parent; w = w.parent) {
                var kader = kaderVan ? toepas(kaderVan, w, []) : w.frameElement;
                if (!kader)
                    return false;
                var zandbak = toepas(geef, kader, ['sandbox']);
                if (zandbak !== null && !/(^|\s)allow-downloads(\s|$)/i.test(zandbak))
                    return false;
            }
        } catch (e) {
            return false;
        }
        return true;
    }
    // A link that asks for a download: it does nothing itself meanwhile,
    // and what is given back, done once the activation is over with its
    // event, asks the window for the download. Null: the link is left to
    // the engine as an ordinary link.
    function veilig(a, e) {
        if (!a)
            return null;
        schoon(a);
        var naam = toepas(geef, a, ['download']);
        if (naam === null || !meld)
            return null;
        var adres;
        try {
            adres = new Adres(toepas(geef, a, ['href']) || '', a.baseURI);
        } catch (e) {
            return null;
        }
        // A page of no one's origin (a sandboxed frame) downloads nothing
        // through the window: its sandbox may not allow downloads.
        if (oorsprong === 'null' || (adres.protocol !== 'data:' && adres.origin !== oorsprong) || !magDownloaden())
            return null;
        return naDeKlik(a, adres.href, naam, e);
    }
    // The window downloads the address itself, after the click, and only
    // when the page did not cancel it: as a load of the page's frame, the
    // page's next navigation (a form it submits, a fragment, a second
    // download from the same click) would end it without a word, and a
    // name told before the page's handlers ran would outlive a click they
    // cancel.
    function naDeKlik(a, adres, naam, e) {
        var blob = adres.slice(0, 5) === 'blob:';
        if (blob)
            bewaard[adres] = nu();
        var eigen = toepas(geef, a, ['href']), gebeurtenis = e || null;
        function zie(e) {
            if (!gebeurtenis)
                gebeurtenis = e;
        }
        toepas(weg, a, ['href']);
        toepas(luister, a, ['click', zie, true]);
        toepas(luister, a, ['auxclick', zie, true]);
        return function (naderhand) {
            if (!gebeurtenis)
                gebeurtenis = naderhand || null;
            toepas(laatLos, a, ['click', zie, true]);
            toepas(laatLos, a, ['auxclick', zie, true]);
            if (!toepas(heeft, a, ['href']))
                toepas(zet, a, ['href', eigen]);
            if (gebeurtenis && gebeurtenis.defaultPrevented)
                return;
            var vraag = function () {
                toepas(meld, bode, [sleutel + '\n' + adres + '\n' + naam]);
            };
            // A blob the page has just made reaches the engine's network
            // process on the page's own way there: the window's request for
            // it goes after it has.
            if (!blob || !haal)
                return vraag();
            toepas(dan, toepas(haal, window, [adres]), [function (antwoord) {
                if (antwoord.body && stop)
                    toepas(stop, antwoord.body, []);
                vraag();
            }, vraag]);
        };
    }
    function naKlik(terug) {
        if (terug)
            later(terug, 0);
    }
    var waarnemer = new Waarnemer(function (lijst) {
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
        var binnen = toepas(alle, k, ['*']);
        volgWortel(toepas(schaduwVan, k, []));
        for (var i = 0; i < binnen.length; ++i) {
            if (isLink(binnen[i]))
                schoon(binnen[i]);
            volgWortel(toepas(schaduwVan, binnen[i], []));
        }
    }
    function volgWortel(wortel) {
        if (!wortel || toepas(heeftIn, gevolgd, [wortel]))
            return;
        toepas(voegToe, gevolgd, [wortel]);
        toepas(waarneem, waarnemer, [wortel, volg]);
        // First in the tree's own line: the window's listener does not see
        // into a closed one.
        toepas(luister, wortel, ['click', bijKlik, true]);
        toepas(luister, wortel, ['auxclick', bijKlik, true]);
        var binnen = toepas(alleInFragment, wortel, ['*']);
        for (var i = 0; i < binnen.length; ++i) {
            if (isLink(binnen[i]))
                schoon(binnen[i]);
            volgWortel(toepas(schaduwVan, binnen[i], []));
        }
    }
    toepas(waarneem, waarnemer, [document, volg]);
    Element.prototype.attachShadow = function () {
        var wortel = toepas(schaduw, this, arguments);
        volgWortel(wortel);
        return wortel;
    };
    // The event of a script's click on a link, as it passes the window.
    var scriptKlik = null;
    function bijKlik(e) {
        if (bezig && !scriptKlik)
            scriptKlik = e;
        if (bezig || toepas(heeftIn, behandeld, [e]))
            return;
        var knopen = toepas(pad, e, []);
        for (var i = 0; i < knopen.length; ++i) {
            volgWortel(knopen[i].nodeType === 1 ? toepas(schaduwVan, knopen[i], []) : null);
            if (isLink(knopen[i]) && toepas(heeft, knopen[i], ['href'])) {
                toepas(voegToe, behandeld, [e]);
                naKlik(veilig(knopen[i], e));
                return;
            }
        }
    }
    toepas(luister, window, ['click', bijKlik, true]);
    toepas(luister, window, ['auxclick', bijKlik, true]);
    // An open tree the page's HTML made is found under the pointer and once
    // the page is read, before the pointer reaches a link in it.
    toepas(luister, window, ['mouseover', function (e) {
        var knopen = toepas(pad, e, []);
        for (var i = 0; i < knopen.length; ++i)
            if (knopen[i].nodeType === 1)
                volgWortel(toepas(schaduwVan, knopen[i], []));
    }, true]);
    toepas(luister, document, ['DOMContentLoaded', function () {
        if (document.documentElement)
            doorzoek(document.documentElement);
    }, true]);
    // The name as the page sets it, by property or attribute; the property
    // itself is gone with the engine's own downloads.
    function zetNaam(element, naam, waarde) {
        return isLink(element) && String(naam).toLowerCase() === 'download' ? kaal(waarde) : waarde;
    }
    Element.prototype.setAttribute = function (naam, waarde) {
        if (arguments.length < 2)
            return toepas(zet, this, arguments);
        return toepas(zet, this, [naam, zetNaam(this, naam, waarde)]);
    };
    Element.prototype.setAttributeNS = function (ruimte, naam, waarde) {
        if (arguments.length < 3 || (ruimte !== null && ruimte !== undefined && ruimte !== ''))
            return toepas(zetNS, this, arguments);
        return toepas(zetNS, this, [ruimte, naam, zetNaam(this, naam, waarde)]);
    };
    [HTMLAnchorElement, HTMLAreaElement].forEach(function (Soort) {
        definieer(Soort.prototype, 'download', {
            get: function () {
                var naam = toepas(geef, this, ['download']);
                return naam === null ? '' : naam;
            },
            set: function (naam) {
                toepas(zet, this, ['download', kaal(naam)]);
            },
            enumerable: true,
            configurable: true
        });
    });
    URL.revokeObjectURL = function (adres) {
        var sinds = bewaard[String(adres)];
        if (sinds === undefined || nu() - sinds > 60000)
            return toepas(intrek, this, arguments);
        delete bewaard[String(adres)];
        var ander = arguments;
        later(function () {
            toepas(intrek, Adres, ander);
        }, 60000);
    };
    HTMLElement.prototype.click = function () {
        var terug = veilig(linkVan(this)), buiten = scriptKlik;
        scriptKlik = null;
        ++bezig;
        try {
            return toepas(klik, this, arguments);
        } finally {
            --bezig;
            var gebeurtenis = scriptKlik;
            scriptKlik = buiten;
            if (terug)
                terug(gebeurtenis);
        }
    };
    EventTarget.prototype.dispatchEvent = function (e) {
        var terug = null;
        if (e && (e.type === 'click' || e.type === 'auxclick') && this && this.nodeType) {
            toepas(voegToe, behandeld, [e]);
            terug = veilig(linkVan(this), e);
        }
        try {
            return toepas(verstuur, this, arguments);
        } finally {
            if (terug)
                terug();
        }
    };
})();
