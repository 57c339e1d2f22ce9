// What the browser gives every page before its own scripts, in every frame,
// in the page's own script world (embedded in the program by the build).
// It holds nothing of the window's and can ask the window for nothing: it
// gives back what turning off the engine's own downloads by a link's
// attribute took away, and shows the window's script (in a world of its
// own, morvikWebKoppeling.js) the links it cannot see. It changes nothing
// the page's handlers see of a click.
// - A link's download name as a property, as the engine had it; a name with
//   folders set by the page loses its folders (the engine reads the name of
//   a link under the pointer, and dies of a folder in it), also in closed
//   shadow trees a script makes.
// - A link outside the document, or in a closed shadow tree, is shown to the
//   window's script as a copy once the page's handlers had its click and
//   left it alone; when that script takes it, its ordinary load goes.
// - A blob's address a page revokes right after its link's click is kept a
//   while, as the window's load of it comes after the click.
(function () {
    'use strict';
    var toepas = Reflect.apply, definieer = Object.defineProperty;
    var geef = Element.prototype.getAttribute, zet = Element.prototype.setAttribute,
        zetNS = Element.prototype.setAttributeNS, heeft = Element.prototype.hasAttribute,
        kopieer = Node.prototype.cloneNode, schaduw = Element.prototype.attachShadow;
    var klik = HTMLElement.prototype.click, verstuur = EventTarget.prototype.dispatchEvent,
        luister = EventTarget.prototype.addEventListener, laatLos = EventTarget.prototype.removeEventListener,
        pad = Event.prototype.composedPath, weiger = Event.prototype.preventDefault,
        geweigerd = Object.getOwnPropertyDescriptor(Event.prototype, 'defaultPrevented').get,
        verbonden = Object.getOwnPropertyDescriptor(Node.prototype, 'isConnected').get,
        wortelVan = Node.prototype.getRootNode;
    var later = window.setTimeout, Adres = URL, intrek = URL.revokeObjectURL, nu = Date.now,
        Muis = MouseEvent, Waarnemer = MutationObserver, waarneem = MutationObserver.prototype.observe;
    var dichteWortels = new WeakSet(), heeftIn = WeakSet.prototype.has, voegToe = WeakSet.prototype.add;
    var bewaard = Object.create(null);
    function kaal(naam) {
        return String(naam).replace(/^[\s\S]*[\/\\]/, '');
    }
    function isLink(k) {
        return !!k && k.nodeType === 1 && (k.localName === 'a' || k.localName === 'area');
    }
    function linkVan(knoop) {
        for (var k = knoop; k; k = k.nodeType === 11 ? k.host : k.parentNode)
            if (isLink(k) && toepas(heeft, k, ['href']))
                return k;
        return null;
    }
    // Whether the window's script sees the link's click on the window: not
    // when the link lies outside the document or inside a closed tree.
    function buitenZicht(a) {
        if (!toepas(verbonden, a, []))
            return true;
        for (var w = toepas(wortelVan, a, []); w && w.nodeType === 11; w = toepas(wortelVan, w.host, []))
            if (toepas(heeftIn, dichteWortels, [w]))
                return true;
        return false;
    }
    function onthoudBlob(a) {
        var href = toepas(geef, a, ['href']);
        if (href && toepas(heeft, a, ['download']))
            try {
                var adres = new Adres(href, a.baseURI).href;
                if (adres.slice(0, 5) === 'blob:')
                    bewaard[adres] = nu();
            } catch (x) {
            }
    }
    // Shows the link, as it is now, to the window's script: true when that
    // script takes its download.
    function toon(a, e) {
        onthoudBlob(a);
        var kopie = toepas(kopieer, a, [false]);
        return !toepas(verstuur, document, [new Muis('morvik-link', {relatedTarget: kopie, cancelable: true,
                                                                      detail: e.cancelable ? 0 : 1})]);
    }
    // After the page's own handlers of the link, which were there before.
    function naHandlers(e) {
        if (toepas(geweigerd, e, []))
            return;
        var knopen = toepas(pad, e, []);
        for (var i = 0; i < knopen.length; ++i)
            if (isLink(knopen[i]) && toepas(heeft, knopen[i], ['href'])) {
                if (buitenZicht(knopen[i]) && toon(knopen[i], e))
                    toepas(weiger, e, []);
                return;
            }
    }
    // A click a script gives a link outside the document: after the
    // handlers of the link and of what it lies in (a closed tree's own
    // listener sees to a link in the document).
    function doeMetLink(doel, doe) {
        var a = linkVan(doel);
        if (!a || toepas(verbonden, a, []))
            return doe();
        var boven = toepas(wortelVan, a, []);
        var eigen = function (e) {
            toepas(laatLos, boven, ['click', eigen]);
            toepas(laatLos, boven, ['auxclick', eigen]);
            naHandlers(e);
        };
        toepas(luister, boven, ['click', eigen]);
        toepas(luister, boven, ['auxclick', eigen]);
        try {
            return doe();
        } finally {
            toepas(laatLos, boven, ['click', eigen]);
            toepas(laatLos, boven, ['auxclick', eigen]);
        }
    }
    HTMLElement.prototype.click = function () {
        var zelf = this, args = arguments;
        return doeMetLink(this, function () {
            return toepas(klik, zelf, args);
        });
    };
    EventTarget.prototype.dispatchEvent = function (e) {
        var zelf = this, args = arguments;
        if (!e || (e.type !== 'click' && e.type !== 'auxclick') || !this || !this.nodeType)
            return toepas(verstuur, this, args);
        return doeMetLink(this, function () {
            return toepas(verstuur, zelf, args);
        });
    };
    // Closed trees: the window's script never sees into them.
    function schoon(a) {
        var naam = toepas(geef, a, ['download']);
        if (naam !== null && /[\/\\]/.test(naam))
            toepas(zet, a, ['download', kaal(naam)]);
    }
    var waarnemer = new Waarnemer(function (lijst) {
        for (var i = 0; i < lijst.length; ++i) {
            var r = lijst[i];
            if (r.type === 'attributes' && isLink(r.target))
                schoon(r.target);
            for (var j = 0; r.addedNodes && j < r.addedNodes.length; ++j) {
                var k = r.addedNodes[j];
                if (k.nodeType !== 1)
                    continue;
                if (isLink(k))
                    schoon(k);
                var binnen = k.querySelectorAll('a[download],area[download]');
                for (var n = 0; n < binnen.length; ++n)
                    schoon(binnen[n]);
            }
        }
    });
    Element.prototype.attachShadow = function (opties) {
        var wortel = toepas(schaduw, this, arguments);
        if (wortel.mode === 'closed') {
            toepas(voegToe, dichteWortels, [wortel]);
            toepas(waarneem, waarnemer, [wortel, {childList: true, subtree: true, attributes: true,
                                                  attributeFilter: ['download']}]);
            // Last in the tree's own line, after the handlers inside it.
            toepas(luister, wortel, ['click', naHandlers]);
            toepas(luister, wortel, ['auxclick', naHandlers]);
        }
        return wortel;
    };
    // The name as the page sets it, by property or attribute.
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
    // A blob link's click, seen as it passes (the window's script takes it
    // after the page's handlers, and loads it later still).
    toepas(luister, window, ['click', function (e) {
        var a = linkVan(toepas(pad, e, [])[0]);
        if (a)
            onthoudBlob(a);
    }, true]);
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
})();
